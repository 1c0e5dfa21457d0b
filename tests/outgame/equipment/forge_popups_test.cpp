/*
 * Builds the creation, reinforcement and change popups from their layouts and reads back the
 * labels, colours and active flags they end up with. Each test fills the stores first, then builds
 * the layout, opens the popup by the user id of the recipe or piece, and runs half a second before
 * reading. Repository objects are made on the spot and share their rows, so what one sets another
 * finds. Two tests also trigger the popup's button and let the exchange with the test server
 * finish.
 */
#include <gtest/gtest.h>

#include "data/wire/endpoints/equipment_dto.h"
#include "domain/organization/change_organization.h"
#include "domain/support/domain_fixtures.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "engine/widgets/label.h"
#include "net/support/network_fixture.h"
#include "outgame/equipment/creation_popup.h"
#include "outgame/equipment/reinforce_popup.h"
#include "outgame/equipment/select_popups.h"
#include "support/log_expectations.h"
#include "ui/support/main_scene_fixture.h"
#include "ui/widgets/image_button.h"

namespace Vantle {
namespace {

// The ids follow on from this one: 601 is held, while 602 and 603 exist only as master rows, so a
// recipe that asks for them is short.
constexpr int PopupOre = 601;

class ForgePopups : public NetworkTest {
 protected:
  ForgePopups() {
    AllowLoggedError("アセットバンドルが存在しません");  // These items have no icons.
    PlaceMainScene();
    AddTestEquipment(1);
    MasterItemRepository().AddAll({{.id = 1001}, {.id = PopupOre}, {.id = PopupOre + 1}, {.id = PopupOre + 2}});
    // Five are enough for a reinforcement, which takes 2, and exactly the 5 that the recipe of the
    // first test asks for.
    ItemInformationRepository().Set(Share(ItemInformation{.UserItemId = 1, .ItemId = PopupOre, .Count = 5}));
    MasterEquipmentRepository().Find(1)->synthesisGameMoney = 100;
    // With every level in group 1, the single material row below serves a piece of whichever level
    // a test creates.
    for (const auto& level : MasterEquipmentLevelRepository().GetAll()) level->equipmentMaterialGroupId = 1;
    MasterEquipmentLevelupMaterialRepository().Add({.equipmentMaterialGroupId = 1, .itemId = PopupOre, .amount = 2});
    player.MaxEquipmentCount = 10;
  }

  // The path is relative to the root, with slashes between nodes, and the node it names must carry
  // a Label.
  std::string Text(const Ref<Node>& root, std::string_view path) const {
    return Deref(root->Find(path), path).GetComponent<Label>()->Text;
  }

  // As a member initializer this runs before the constructor's body, so the player is already
  // logged in when the body sets the equipment limit.
  Player& player = LogInTestPlayer();
};

// Gold is one short, 299 against 300, and the second and third materials are missing as well. The
// message still speaks of the gold, so that shortage takes precedence.
TEST_F(ForgePopups, EmptySlotsHideTheirCountsAndTooLittleGoldIsToldInRed) {
  MasterRecipeRepository().Add({.id = 40, .equipmentId = 1, .recipeMaterialGroupId = 7, .synthesisGameMoney = 300});
  MasterRecipeMaterialRepository().AddAll({{.recipeMaterialGroupId = 7, .itemId = PopupOre, .amount = 5},
                                           {.recipeMaterialGroupId = 7, .itemId = PopupOre + 1, .amount = 1},
                                           {.recipeMaterialGroupId = 7, .itemId = PopupOre + 2, .amount = 1}});
  EquipmentRecipeInformationRepository().Set(
      Share(EquipmentRecipeInformation{.UserReceipeId = 9, .RecipeId = 40, .EquipmentId = 1}));
  player.Money = 299;
  const auto root = Layouts::Build("<EquipmentCreatePopup/>");
  EquipmentCreatePopup::Open(9);
  RunSeconds(0.5f);

  EXPECT_EQ(Text(root, "lowerMessage"), "所持金が不足しています");
  // The price is compared with the label of the gold held, not with a fixed colour, so a change of
  // palette does not break the test.
  EXPECT_NE(root->Find("cost")->GetComponent<Label>()->Color, root->Find("money")->GetComponent<Label>()->Color);
  EXPECT_TRUE(root->Find("createButton")->GetComponent<ImageButton>()->Disabled());
  // Held in exactly the required amount, the first material is not short.
  EXPECT_FALSE(root->Find("Material1/MateriaShortagelIcon")->IsActive());
  EXPECT_TRUE(root->Find("Material2/MateriaShortagelIcon")->IsActive());
  for (const char* slot : {"Material1", "Material2", "Material3"})
    EXPECT_TRUE(root->Find(slot)->Find("count")->IsActive());
  // The recipe has three materials, which leaves slots 4 and 5 empty. Find still reaches their
  // nodes although the counts are inactive.
  for (const char* slot : {"Material4", "Material5"}) EXPECT_FALSE(root->Find(slot)->Find("count")->IsActive());
}

// Level 3 is the cap of the test equipment. Gold and ore would both suffice here, so the level
// alone disables the button.
TEST_F(ForgePopups, AtTheCapNothingCanBeBoughtAndTheStatsStay) {
  player.Money = 5000;
  EquipmentInformationRepository().Set(
      EquipmentInformationFactory().Create({.id = 3, .equipmentId = 1, .equipmentLevelNumber = 3}));
  const auto root = Layouts::Build("<EquipmentReinforcePopup/>");
  EquipmentReinforcePopup::Open(3);
  RunSeconds(0.5f);

  EXPECT_EQ(Text(root, "lowerMessage"), "この装備はこれ以上強化できません");
  EXPECT_EQ(Text(root, "cost"), "-");
  EXPECT_EQ(Text(root, "reinforceCount"), "MAX");
  EXPECT_EQ(Text(root, "beforeParameter/hitpoint"), Text(root, "afterParameter/hitpoint"));
  EXPECT_EQ(Text(root, "differenceParameter/attackPower"), "(+0)");
  // No materials are listed at the cap, so even the first slot hides its count although the ore is
  // held.
  EXPECT_FALSE(root->Find("Material1/count")->IsActive());
  EXPECT_TRUE(root->Find("reinforceButton")->GetComponent<ImageButton>()->Disabled());
}

TEST_F(ForgePopups, APieceWhoseLevelHasNoMaterialsIsShownWithNothingToBuy) {
  player.Money = 5000;
  // Group 99 has no material rows. Level 1 is below the cap, so this is a separate case from the
  // one above: the price is a dash again, but no message is shown.
  MasterEquipmentLevelRepository().Find(1, 1)->equipmentMaterialGroupId = 99;
  EquipmentInformationRepository().Set(
      EquipmentInformationFactory().Create({.id = 3, .equipmentId = 1, .equipmentLevelNumber = 1}));
  const auto root = Layouts::Build("<EquipmentReinforcePopup/>");
  EquipmentReinforcePopup::Open(3);
  RunSeconds(0.5f);
  EXPECT_EQ(Text(root, "lowerMessage"), "");
  EXPECT_EQ(Text(root, "cost"), "-");
  // A second level exists, yet its stats are not previewed when there is nothing to buy: the value
  // stays at 100.
  EXPECT_EQ(Text(root, "afterParameter/hitpoint"), "100");
  EXPECT_EQ(Text(root, "differenceParameter/hitpoint"), "(+0)");
  EXPECT_TRUE(root->Find("reinforceButton")->GetComponent<ImageButton>()->Disabled());
}

TEST_F(ForgePopups, AReinforcementRefillsThePopupForTheNextLevelBehindAnEffectThatEnds) {
  player.Money = 5000;
  EquipmentInformationRepository().Set(
      EquipmentInformationFactory().Create({.id = 3, .equipmentId = 1, .equipmentLevelNumber = 1}));
  const auto root = Layouts::Build("<EquipmentReinforcePopup/>");
  EquipmentReinforcePopup::Open(3);
  RunSeconds(0.5f);
  EXPECT_EQ(Text(root, "cost"), "100");

  SaveEquipmentLevelUpResponseDto reply;
  reply.totalGameMoney = 4900;
  reply.userEquipmentDto = UserEquipmentDto{.id = 3, .equipmentId = 1, .equipmentLevelNumber = 2};
  // The amount is what remains after the request, not what was spent: 5 held less 2 used gives 3.
  reply.usedUserItemDtoList = {{.id = 1, .itemId = PopupOre, .amount = 3}};
  // The answer has to be scripted before the click, which sends the request.
  server.AnswerOnce(SaveEquipmentLevelUpRequestDto::Path, ScriptedReply::Of(reply));
  root->Find("reinforceButton")->GetComponent<ImageButton>()->OnClick();
  FinishExchanges();
  RunSeconds(0.5f);

  // The node is kept so that both checks look at the same effect: still running half a second
  // after the reply, and over once 2.5 seconds more have passed.
  const auto effect = root->Find("EquipStrengthen");
  EXPECT_TRUE(effect->IsActive());
  EXPECT_EQ(Text(root, "cost"), "115");  // 100 at the second level's factor of 1.15.
  EXPECT_EQ(Text(root, "reinforceCount"), "+1");
  EXPECT_EQ(Text(root, "money"), "4900ゴールド");
  RunSeconds(2.5f);
  EXPECT_FALSE(effect->IsActive());
  // The popup itself stays open after the effect, ready for another reinforcement.
  EXPECT_TRUE(root->Find("Content")->IsActive());
}

TEST_F(ForgePopups, ATeamWithoutEquipmentIsComparedToAnEmptyPanelAndAChangeOffTheTeamPagesIsSentAtOnce) {
  const OrganizationInformationRepository teams;
  SharedList<MemberOrganizationInformation> slots;
  for (int order = 1; order <= 4; ++order) {
    slots.push_back(MemberOrganizationInformationFactory().Create(1, order, 0));
    MemberOrganizationInformationRepository().Set(slots.back());
  }
  // No equipment id is given, so the selected team carries nothing and the popup has no piece to
  // compare with.
  teams.Set(Share(OrganizationInformation{.SetNumber = 1, .MemberOrganizationInformations = slots}));
  teams.SetSelect(teams.Find(1));
  EquipmentInformationRepository().Set(
      EquipmentInformationFactory().Create({.id = 3, .equipmentId = 1, .equipmentLevelNumber = 1}));
  const auto root = Layouts::Build("<EquipmentChangePopup/>");
  EquipmentChangePopup::Open(3);
  RunSeconds(0.5f);

  EXPECT_EQ(Text(root, "before/hitpoint"), "");
  EXPECT_EQ(Text(root, "before/activeSkillDescription"), "なし");
  EXPECT_EQ(Text(root, "after/hitpoint"), "100");
  // With nothing on the before side, the difference is the new piece's whole value: 100 against
  // none.
  EXPECT_EQ(Text(root, "difference/hitpoint"), "(+100)");
  EXPECT_EQ(Text(root, "difference/criticalRate"), "(+2)");

  // Opened from no team page, the change is sent at once: no page will be left to send it.
  EquipmentChangePopup::GetInstance()->OnYesButtonClick();
  // Checked before the exchange is finished: the store changes at once, and no change flag is left
  // waiting for a later send.
  EXPECT_EQ(teams.Find(1)->UserEquipmentId, 3);
  EXPECT_FALSE(OrganizationChangeFlags::Get().Any());
  FinishExchanges();
  RunSeconds(0.5f);
  EXPECT_FALSE(root->Find("Content")->IsActive());
}

}  // namespace
}  // namespace Vantle
