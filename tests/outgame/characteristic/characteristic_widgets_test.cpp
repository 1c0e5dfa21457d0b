/*
 * Feeds hand-made payloads to the characteristic widgets and reads back which nodes are active,
 * what the labels say and what a tap does. The rank list is created once and then updated in
 * place, so each step builds on the rows of the step before. The popup is filled again for each
 * case, and it takes its lock state from a repository and its money from the player. The detail
 * renderer works in a loaded scene and finds the charge skills by way of the battle team and its
 * equipment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/constants/function_id_constant.h"
#include "core/constants/game_constant.h"
#include "data/master_repositories.h"
#include "domain/equipment/equipment_information.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "domain/support/domain_fixtures.h"
#include "engine/layout/layouts.h"
#include "engine/scene/scenes.h"
#include "engine/support/frames.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "outgame/characteristic/characteristic_detail_screen.h"
#include "outgame/characteristic/characteristic_popups.h"
#include "outgame/characteristic/characteristic_rank_list.h"
#include "ui/widgets/image_button.h"

namespace Vantle {
namespace {

using enum CharacteristicRankNodeStatus;
using Type = CharacteristicRankNodeType;

// The value added is ten times the rank, so rank 2 has to show +20.
std::shared_ptr<CharacteristicRankNodePayload> RankNode(int rank, Type type, CharacteristicRankNodeStatus status) {
  return Share(CharacteristicRankNodePayload{type, status, rank, 10 * rank});
}

// The path starts at the given node, so Node4/sideLine can be asked of each row separately.
bool IsOn(const Ref<Node>& node, std::string_view path) { return node->Find(path)->IsActive(); }

class RankList : public testing::Test {
 protected:
  // The list has been built by its member initialiser at this point. It is initialised before a
  // test gives it any rows.
  RankList() {
    list->Initialize();
    list->OnNodeIconClickHandler = [this] { ++nodeTaps; };
    list->OnLockIconClickHandler = [this] { ++lockTaps; };
  }

  Ref<Node> Row(int rank) const { return list->RowOf(rank)->GetNode(); }

  // The row template and the lock chain are handed over through their bind names, which the
  // component needs to make its rows.
  Ref<CharacteristicRankListView> list =
      Layouts::Build(R"(<List component="CharacteristicRankListView" cell="688 112" cellHeight="112">
                          <template bind="listViewItemPrefab" is="CharacteristicRankRow"/>
                          <CharacteristicRankLockChain bind="lockChain"/>
                        </List>)")
          ->GetComponent<CharacteristicRankListView>();
  int nodeTaps = 0;
  int lockTaps = 0;
};

TEST_F(RankList, LinesLeadFromEachReachedNodeAndOnlyTheNextRankTakesATap) {
  // A type fixes the column: Hitpoint is 0, AttackPower 1 and Defence 3. Node names count from 1,
  // so rank 2, a Defence node, is found under Node4.
  list->CreateChildren({RankNode(1, Type::Hitpoint, Passed), RankNode(2, Type::Defence, Current),
                        RankNode(3, Type::AttackPower, Next), RankNode(4, Type::AttackPower, Disable),
                        RankNode(5, Type::Hitpoint, Unlockable)});
  // Rank 1 (column 0) to rank 2 (column 3): out of its own node, across 1 and 2, down at 3.
  EXPECT_TRUE(IsOn(Row(1), "Node1/sideLine"));
  EXPECT_TRUE(IsOn(Row(1), "Node2/sideLine"));
  EXPECT_TRUE(IsOn(Row(1), "Node3/sideLine"));
  EXPECT_TRUE(IsOn(Row(1), "Node4/cornerLeftLine"));
  EXPECT_FALSE(IsOn(Row(1), "Node5/sideLine"));
  // The light marks the current rank's own node.
  EXPECT_TRUE(IsOn(Row(2), "Node4/backLight"));
  // No line leads to a rank not yet reached.
  for (const char* line : {"Node2/cornerRightLine", "Node4/sideLine"}) EXPECT_FALSE(IsOn(Row(2), line)) << line;
  // A reached rank shows what it added; the next one shows only its icon.
  EXPECT_EQ(Row(2)->Find("Node4/valueText")->GetComponent<Label>()->Text, "+20");
  EXPECT_TRUE(IsOn(Row(2), "Node4/valueText"));
  EXPECT_FALSE(IsOn(Row(3), "Node2/valueText"));

  // Taps each column of the first four rows. Only the node of rank 3 in its own column is the next
  // one, so a single tap counts; empty columns, reached ranks and the disabled rank 4 stay silent.
  for (int rank = 1; rank <= 4; ++rank) {
    for (int column = 0; column < CharacteristicRankListViewItem::NodeCount; ++column) {
      list->RowOf(rank)->GetNode(column)->OnPointerDown({});
    }
  }
  EXPECT_EQ(nodeTaps, 1);

  const auto chain = list->LockChain();
  // The chain hangs on the row of the rank that the limit holds back.
  EXPECT_EQ(chain->GetNode()->Parent(), Row(5));
  EXPECT_EQ(chain->GetNode()->Find("message")->GetComponent<Label>()->Text, "◀タップで上限突破");
  // Only an unlockable limit takes taps; the next test shows the chain while it refuses them.
  EXPECT_TRUE(chain->GetNode()->Find("LimitLock")->GetComponent<Image>()->RaycastTarget);
}

TEST_F(RankList, AReinforcementMovesTheNextRankAndABreakAddsTheRanksBehindTheLimit) {
  // Rank 3 sits behind a limit that cannot be broken yet, because rank 2 has still to be reached.
  list->CreateChildren({RankNode(1, Type::Hitpoint, Current), RankNode(2, Type::AttackPower, Next),
                        RankNode(3, Type::Defence, LockedNotUnlock)});
  const auto message = list->LockChain()->GetNode()->Find("message")->GetComponent<Label>();
  // The rank named is the one before the limit: the lock is on 3, so the text says 2.
  EXPECT_EQ(message->Text, "ランク2で上限突破可能");
  EXPECT_FALSE(list->LockChain()->GetNode()->Find("LimitLock")->GetComponent<Image>()->RaycastTarget);

  // Takes the rank just reached and the one after it. With rank 2 current, the limit on 3 comes
  // within reach, and the same chain changes its text and starts to take taps.
  list->UpdateItem(RankNode(2, Type::AttackPower, Current), RankNode(3, Type::Defence, Unlockable));
  // Rank 1 in column 0 now leads to rank 2 in column 1, so its line turns down at Node2.
  EXPECT_TRUE(IsOn(Row(1), "Node2/cornerLeftLine"));
  EXPECT_TRUE(IsOn(Row(2), "Node2/backLight"));
  EXPECT_EQ(message->Text, "◀タップで上限突破");

  // The first node replaces the row that was locked and the list holds the rows to append, so
  // three rows become four.
  list->UpdateBreakLimit(RankNode(3, Type::Defence, Next), {RankNode(4, Type::Hitpoint, Disable)});
  EXPECT_EQ(list->ChildCount(), 4);
  // No limit is left among the rows, so the chain has no place to hang.
  EXPECT_FALSE(list->LockChain()->GetNode()->IsActive());
  // Rank 3 is a Defence node, hence column 3. It was tapped by nobody before, so the count goes
  // from 0 to 1.
  list->RowOf(3)->GetNode(3)->OnPointerDown({});
  EXPECT_EQ(nodeTaps, 1);
}

TEST(RankTree, OpensAtTheCurrentRankOnlyOnceItHasLeftTheFirstScreenful) {
  // Ranks 0 and 6 open at the top, and 7 is the lowest rank here that is its own target. Close to
  // the end the target jumps to the last rank: 28 of 30 gives 30, and 9 of 10 gives 10.
  const struct {
    int rank, last, target;
  } cases[] = {{0, 10, 1}, {6, 30, 1}, {7, 30, 7}, {10, 30, 10}, {24, 30, 24}, {28, 30, 30}, {9, 10, 10}};
  for (const auto& row : cases) EXPECT_EQ(RankTreeScrollTarget(row.rank, row.last), row.target) << row.rank;
}

// The reinforcement popup, with its function lock open and announced unless a case says otherwise.
class ReinforcementPopup : public testing::Test {
 protected:
  ReinforcementPopup() {
    // The level of 4 in this row is what the locked popup prints; the player's own lock state is
    // stored separately below.
    MasterFunctionLockRepository().Add(
        {.id = 7, .functionId = FunctionIdConstant::FUNCTION_ID_OCCUPATION_RANK_UP, .levelNumber = 4});
    unlock->Id = 7;
    unlock->FunctionId = FunctionIdConstant::FUNCTION_ID_OCCUPATION_RANK_UP;
    unlock->Status = GameConstant::FUNCTION_LOCK_STATUS_UNLOCKED;
    FunctionLockInformationRepository().Set(unlock);
    // Sets the boundary for the cases: a cost of 1000 can just be paid and 1001 cannot.
    player->Money = 1000;
  }

  // The status speaks of materials only. The popup compares cost and money itself, which is why a
  // cost of 1001 is passed with the status None and still has to be refused.
  std::string Show(bool lacksMaterial, int cost) {
    CharacteristicReinforcementConditionPayload payload;
    payload.Status = lacksMaterial ? CharacteristicReinforcementConditionStatus::LackMaterial
                                   : CharacteristicReinforcementConditionStatus::None;
    payload.Cost = cost;
    payload.Player = player;
    popup->SetParameter(payload);
    return popup->GetNode()->Find("message")->GetComponent<Label>()->Text;
  }
  bool YesEnabled() const { return !popup->GetNode()->Find("yesButton")->GetComponent<ImageButton>()->Disabled(); }

  Ref<CharacteristicReinforcementPopup> popup =
      Layouts::Build(
          R"(<CharacteristicConditionPopup component="CharacteristicReinforcementPopup" yesLabel="強化する"/>)")
          ->GetComponent<CharacteristicReinforcementPopup>();
  std::shared_ptr<FunctionLockInformation> unlock = std::make_shared<FunctionLockInformation>();
  std::shared_ptr<Player> player = std::make_shared<Player>();
};

// The cost turns to the warning colour only when the money falls short, whatever else is missing.
TEST_F(ReinforcementPopup, MissingMaterialsAreToldBeforeMissingMoney) {
  const struct {
    bool lacksMaterial;
    int cost;
    const char* message;
    bool enabled;
    bool costWarns;
  } cases[] = {
      {false, 1000, "強化可能です", true, false},
      {false, 1001, "所持金が不足しています", false, true},
      {true, 1001, "素材が不足しています", false, true},
      {true, 10, "素材が不足しています", false, false},
  };
  // Read through a function, since the colour has to be fetched again after each case.
  const auto costColor = [this] { return popup->GetNode()->Find("cost")->GetComponent<Label>()->Color; };
  // The money label gives the ordinary colour to compare with, so the test needs no colour value
  // of its own.
  const auto moneyColor = popup->GetNode()->Find("money")->GetComponent<Label>()->Color;
  for (const auto& row : cases) {
    EXPECT_EQ(Show(row.lacksMaterial, row.cost), row.message) << row.cost;
    EXPECT_EQ(YesEnabled(), row.enabled) << row.message;
    EXPECT_EQ(costColor() != moneyColor, row.costWarns) << row.cost;
  }
}

TEST_F(ReinforcementPopup, ALockedFunctionShowsItsLevelAndTakesNoYes) {
  // Without an entry for the function it counts as locked. The master row stays, so the level is
  // still known.
  FunctionLockInformationRepository().Clear();
  // Materials and money would both suffice, so the lock alone explains the refusal.
  EXPECT_EQ(Show(false, 10), "機能がロックされています");
  EXPECT_FALSE(YesEnabled());
  EXPECT_TRUE(IsOn(popup->GetNode(), "LockKey"));
  EXPECT_EQ(popup->GetNode()->Find("ReleaseLevel")->GetComponent<Label>()->Text, "Lv.4で解放");
}

std::shared_ptr<PlayerChargeSkillInformation> ChargeSkill(const std::string& name) {
  auto skill = std::make_shared<PlayerChargeSkillInformation>();
  skill->SkillName = name;
  return skill;
}

// Gathers the labels of the whole subtree, so a skill name is found wherever the content places
// it.
std::vector<std::string> TextsOf(const Ref<Node>& node) {
  std::vector<std::string> texts;
  for (const auto& label : node->GetComponentsInChildren<Label>()) texts.push_back(label->Text);
  return texts;
}

// The charge skills shown are those of the suit of the battle team's equipment; a team without equipment, or with a
// piece the player no longer has, has no suit, and the contents stay empty.
TEST(CharacteristicDetailRenderer, ChargeSkillsFollowTheSuitOfTheBattleTeamsEquipment) {
  // The battle team is the one whose set number equals the player's party number, here 1.
  LogInTestPlayer().SetPartySetNumber(1);
  const auto team = std::make_shared<OrganizationInformation>();
  team->SetNumber = 1;
  // No piece 77 is stored, which is the case of equipment that the player no longer has.
  team->UserEquipmentId = 77;
  OrganizationInformationRepository().Set(team);
  // Made here but stored only after the first rendering.
  auto heartPiece = Share(EquipmentInformation{.UserEquipmentId = 78, .Attribute = Attribute::Heart});

  auto characteristic = std::make_shared<PlayerCharacteristic>();
  characteristic->Type = CharacteristicType::Soldier;
  // Each list holds one skill with a name of its own, so the text on screen tells which list was
  // used.
  characteristic->ChargeSkillsNone = SharedList<PlayerChargeSkillInformation>{ChargeSkill("none")};
  characteristic->ChargeSkillsHeart = SharedList<PlayerChargeSkillInformation>{ChargeSkill("heart")};
  characteristic->ChargeSkillsClover = SharedList<PlayerChargeSkillInformation>{ChargeSkill("clubs")};
  const CharacteristicDetailPayload payload{Share(CharacteristicPayload{.Characteristic = characteristic}), {}};

  const Ref<Node> scene = Scenes::LoadNow("CharacteristicDetailScene");
  const auto renderer = scene->GetComponentInChildren<CharacteristicDetailPayloadRenderer>();
  const auto content = scene->GetComponentInChildren<CharacteristicChargeSkillContent>()->GetNode();
  CharacteristicTabContents tabContents;
  for (const auto& tab : scene->GetComponentsInChildren<DetailTabContent>()) tabContents.push_back(tab);
  ASSERT_TRUE(renderer);

  renderer->Render(payload, tabContents);
  // No team was selected beforehand; rendering itself selects the battle team.
  EXPECT_EQ(OrganizationInformationRepository::SelectedOrganization(), team);
  // A missing piece is not the same as a piece without a suit, so even the skills for no suit stay
  // away.
  EXPECT_THAT(TextsOf(content), testing::Not(testing::Contains("none")));
  EXPECT_THAT(TextsOf(content), testing::Not(testing::Contains("heart")));

  // Both steps count: the piece has to be in the repository and the team has to point at it.
  EquipmentInformationRepository().Set(heartPiece);
  team->UserEquipmentId = 78;
  renderer->Render(payload, tabContents);
  EXPECT_THAT(TextsOf(content), testing::Contains("heart"));
}

}  // namespace
}  // namespace Vantle
