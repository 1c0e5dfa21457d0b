/*
 * Exercises the services behind the forge and the equipment selection directly, without popups.
 * The condition and difference services compute a payload from master rows, holdings and the
 * player's gold, and return it at once. Creating and reinforcing go through the test server
 * instead: a test scripts the reply, sets the handlers, starts the service and runs
 * FinishExchanges before it looks at the result. Repository objects are temporaries over shared
 * rows, so changes made through one are seen by the services and by later checks.
 */
#include <gtest/gtest.h>

#include "data/wire/endpoints/equipment_dto.h"
#include "data/wire/result_code.h"
#include "domain/organization/organization_information.h"
#include "domain/support/domain_fixtures.h"
#include "net/support/network_fixture.h"
#include "outgame/equipment/creation_services.h"
#include "outgame/equipment/reinforce_services.h"
#include "outgame/equipment/select_services.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

constexpr int Ore = 501;
constexpr int Gear = 502;

// Uses the item id as the user item id too, which is why the scripted replies below can name a
// holding with the same number in both fields.
void Hold(int itemId, int count) {
  MasterItemRepository().Add({.id = itemId});
  ItemInformationRepository().Set(Share(ItemInformation{.UserItemId = itemId, .ItemId = itemId, .Count = count}));
}

// Returns the very object that was put in the store, so a caller can read its id inline. Pieces
// keep the order in which they are added, which several tests rely on.
std::shared_ptr<EquipmentInformation> Own(int userEquipmentId, int equipmentId, int level = 1) {
  auto equipment = EquipmentInformationFactory().Create(
      {.id = userEquipmentId, .equipmentId = equipmentId, .equipmentLevelNumber = level});
  EquipmentInformationRepository().Set(equipment);
  return equipment;
}

// Sets up one recipe, owned under id 9, that costs 300 gold, 3 Ore and 1 Gear, and a reinforcement
// that takes 2 Ore at a base price of 1000. No items are held until a test calls Hold.
class Forge : public NetworkTest {
 protected:
  Forge() {
    AddTestEquipment(1);
    MasterItemRepository().Add({.id = 1001});
    MasterRecipeRepository().Add({.id = 40, .equipmentId = 1, .recipeMaterialGroupId = 7, .synthesisGameMoney = 300});
    MasterRecipeMaterialRepository().AddAll({{.recipeMaterialGroupId = 7, .itemId = Ore, .amount = 3},
                                             {.recipeMaterialGroupId = 7, .itemId = Gear, .amount = 1}});
    EquipmentRecipeInformationRepository().Set(
        Share(EquipmentRecipeInformation{.UserReceipeId = 9, .RecipeId = 40, .EquipmentId = 1}));
    MasterEquipmentLevelupMaterialRepository().AddAll({{.equipmentMaterialGroupId = 1, .itemId = Ore, .amount = 2}});
    // The levels come from AddTestEquipment, so this has to follow it. Sharing group 1 lets the
    // one material row above apply at each level.
    for (const auto& level : MasterEquipmentLevelRepository().GetAll()) level->equipmentMaterialGroupId = 1;
    MasterEquipmentRepository().Find(1)->synthesisGameMoney = 1000;
  }

  Player& player = LogInTestPlayer();
};

// Exact amounts are enough: 3 ore and 300 gold pass, and one less of either fails. With both
// short, at 2 ore and 299 gold, the status is LackMoney.
TEST_F(Forge, TooLittleGoldIsReportedBeforeShortMaterials) {
  using Status = EquipmentCreateConditionStatus;
  struct Case {
    int ore, money;
    Status status;
  };
  Hold(Gear, 1);
  Hold(Ore, 0);
  // The stored object itself, so setting its Count in the loop changes what the service sees
  // without another Set.
  const auto ore = ItemInformationRepository().FindByItemId(Ore);
  for (const Case& row : {Case{3, 300, Status::Possible},
                          {2, 300, Status::LackMaterial},
                          {3, 299, Status::LackMoney},
                          {2, 299, Status::LackMoney},
                          {9, 1000, Status::Possible}}) {
    ore->Count = row.ore;
    player.Money = row.money;
    const auto payload = GetEquipmentCreateConditionService().Get(9);
    EXPECT_EQ(payload->Status, row.status) << row.ore << " ore and " << row.money << " gold";
    // Price and materials are filled in whatever the status, so a shortage can still be shown with
    // its numbers.
    EXPECT_EQ(payload->Cost, 300);
    ASSERT_EQ(payload->Materials->size(), 2u);
    EXPECT_EQ(payload->Materials->at(0)->PossessionCount, row.ore);
  }
}

// Two stages of the same error: first recipe 41 has no master row at all, then it has one whose
// material group 8 is empty. An empty group must not count as a recipe that needs nothing, and its
// materials are left unset instead of being an empty list.
TEST_F(Forge, ARecipeWithoutMasterRowOrMaterialsCannotBeMade) {
  EquipmentRecipeInformationRepository().Set(
      Share(EquipmentRecipeInformation{.UserReceipeId = 10, .RecipeId = 41, .EquipmentId = 1}));
  EXPECT_EQ(GetEquipmentCreateConditionService().Get(10)->Status, EquipmentCreateConditionStatus::Error);
  MasterRecipeRepository().Add({.id = 41, .equipmentId = 1, .recipeMaterialGroupId = 8});
  const auto payload = GetEquipmentCreateConditionService().Get(10);
  EXPECT_EQ(payload->Status, EquipmentCreateConditionStatus::Error);
  EXPECT_FALSE(payload->Materials.has_value());
}

// No Gear is held although the recipe needs one, and the creation still goes through: the service
// sends the request without checking the condition, and the reply decides.
TEST_F(Forge, ACreationStoresTheServersAmountsAndPutsThePieceLast) {
  Hold(Ore, 5);
  Own(3, 1);
  player.Money = 900;
  SaveForgeEquipmentResponseDto reply;
  reply.totalGameMoney = 600;
  reply.userEquipmentDto = UserEquipmentDto{.id = 8, .equipmentId = 1, .equipmentLevelNumber = 1};
  // The amount is the new total, not the amount used. Of 5 ore 2 are left; subtracting would give
  // 3.
  reply.usedUserItemDtoList = {{.id = Ore, .itemId = Ore, .amount = 2}};
  server.AnswerOnce(SaveForgeEquipmentRequestDto::Path, ScriptedReply::Of(reply));

  std::shared_ptr<EquipmentCreateResultPayload> result;
  const auto service = std::make_shared<CreateEquipmentService>();
  // The handler writes to a local by reference, so the local has to live until FinishExchanges has
  // delivered the reply.
  service->OnCompleteHandler = [&result](const auto& payload) { result = payload; };
  service->Create(9);
  FinishExchanges();

  ASSERT_TRUE(result);
  EXPECT_EQ(result->Money, 600);
  EXPECT_EQ(player.Money, 600);
  EXPECT_EQ(ItemInformationRepository().CountOf(Ore), 2);
  EXPECT_EQ(FieldOfEach(EquipmentInformationRepository().SortList(), &EquipmentInformation::UserEquipmentId),
            (std::vector<int>{3, 8}));
  EXPECT_FALSE(result->Equipment->Equipped);
}

// On a refusal the error handler runs in place of the completion handler, and gold, ore and
// equipment stay as they were before the request.
TEST_F(Forge, AFullBoxRefusedByTheServerChangesNothingAndClosesThePopup) {
  Hold(Ore, 5);
  player.Money = 900;
  server.AnswerOnce(SaveForgeEquipmentRequestDto::Path, ScriptedReply::WithCode(ResultCode::EQUIPMENT_BOX_MAX_AMOUNT));
  bool completed = false, closed = false;
  const auto service = std::make_shared<CreateEquipmentService>();
  service->OnCompleteHandler = [&completed](const auto&) { completed = true; };
  service->OnErrorHandler = [&closed] { closed = true; };
  service->Create(9);
  FinishExchanges();
  EXPECT_FALSE(completed);
  EXPECT_TRUE(closed);
  EXPECT_EQ(ui->Message, "装備の所持数が上限に達しているため作成できません");
  EXPECT_EQ(player.Money, 900);
  EXPECT_EQ(ItemInformationRepository().CountOf(Ore), 5);
  EXPECT_EQ(EquipmentInformationRepository().Count(), 0);
}

// The price uses the correction of the current level, while the stats come from the next one:
// hitpoints go from 100 at level 1 to 115 at level 2.
TEST_F(Forge, TheReinforcementPriceIsTruncatedAndTheNextLevelGivesTheStats) {
  Hold(Ore, 2);
  player.Money = 5000;
  Own(3, 1);
  for (const float factor : {1.25f, 1.2345f}) {
    MasterEquipmentLevelRepository().Find(1, 1)->synthesisGameMoneyCorrection = factor;
    const auto payload = GetEquipmentReinforcementConditionService().Get(3);
    // 1000 times 1.25 is exactly 1250, whereas 1000 times 1.2345 is about 1234.5 and has to lose
    // its fraction to give 1234.
    EXPECT_EQ(payload->Cost, factor == 1.25f ? 1250 : 1234);
    EXPECT_EQ(payload->Status, EquipmentReinforcementConditionStatus::Possible);
    EXPECT_EQ(payload->AfterHitpoint, 115);
    EXPECT_EQ(payload->DifferenceHitpoint, 15);
  }
}

// The price here is the base 1000, so 999 gold is one short. As with creation, gold is named first
// when the ore is short too.
TEST_F(Forge, AReinforcementReportsItsShortagesWithGoldFirst) {
  using Status = EquipmentReinforcementConditionStatus;
  struct Case {
    int ore, money;
    Status status;
  };
  Hold(Ore, 0);
  Own(3, 1);
  const auto ore = ItemInformationRepository().FindByItemId(Ore);
  for (const Case& row : {Case{2, 1000, Status::Possible},
                          {1, 1000, Status::LackMaterial},
                          {2, 999, Status::LackMoney},
                          {1, 999, Status::LackMoney}}) {
    ore->Count = row.ore;
    player.Money = row.money;
    EXPECT_EQ(GetEquipmentReinforcementConditionService().Get(3)->Status, row.status)
        << row.ore << " ore and " << row.money << " gold";
  }
}

// Two ways of having no further stats, told apart by the status: a piece at the cap reports
// LevelLimit with no price or materials, while one below the cap whose next level row is absent is
// still Possible.
TEST_F(Forge, AtTheCapOrWithoutANextLevelTheStatsStayAsTheyAre) {
  Hold(Ore, 2);
  player.Money = 5000;
  // This has to come before the row of level 3 is renumbered below, since the piece is created at
  // that level.
  const auto capped = GetEquipmentReinforcementConditionService().Get(Own(3, 1, 3)->UserEquipmentId);
  EXPECT_EQ(capped->Status, EquipmentReinforcementConditionStatus::LevelLimit);
  EXPECT_EQ(capped->Cost, 0);
  EXPECT_FALSE(capped->Materials.has_value());
  EXPECT_EQ(capped->DifferenceAttackPower, 0);

  MasterEquipmentLevelRepository().Find(1, 3)->levelNumber = 4;  // Level 2 now has no level after it.
  const auto lastButOne = GetEquipmentReinforcementConditionService().Get(Own(4, 1, 2)->UserEquipmentId);
  EXPECT_EQ(lastButOne->Status, EquipmentReinforcementConditionStatus::Possible);
  // Without a row for level 3 the after value falls back to the current one instead of to zero.
  EXPECT_EQ(lastButOne->AfterHitpoint, lastButOne->BeforeEquipmentInformation->Hitpoint);
}

// Piece 3 was added first, but once reinforced it comes after piece 4, both in the store and in
// the sorted list. Code that remembers a position in the list therefore cannot use it after a
// reinforcement; the id stays the same.
TEST_F(Forge, AReinforcedPieceIsStoredAgainAtTheEnd) {
  Hold(Ore, 4);
  Own(3, 1);
  Own(4, 1);
  SaveEquipmentLevelUpResponseDto reply;
  reply.totalGameMoney = 10;
  reply.userEquipmentDto = UserEquipmentDto{.id = 3, .equipmentId = 1, .equipmentLevelNumber = 2};
  reply.usedUserItemDtoList = {{.id = Ore, .itemId = Ore, .amount = 2}};
  server.AnswerOnce(SaveEquipmentLevelUpRequestDto::Path, ScriptedReply::Of(reply));

  std::shared_ptr<ReinforceEquipmentResultPayload> result;
  const auto service = std::make_shared<ReinforceEquipmentService>();
  service->OnCompleteHandler = [&result](const auto& payload) { result = payload; };
  service->Reinforce(3);
  FinishExchanges();

  ASSERT_TRUE(result);
  EXPECT_EQ(player.Money, 10);
  EXPECT_EQ(ItemInformationRepository().CountOf(Ore), 2);
  const EquipmentInformationRepository equipments;
  EXPECT_EQ(FieldOfEach(equipments.GetAll(), &EquipmentInformation::UserEquipmentId), (std::vector<int>{4, 3}));
  EXPECT_EQ(FieldOfEach(equipments.SortList(), &EquipmentInformation::UserEquipmentId), (std::vector<int>{4, 3}));
  EXPECT_EQ(equipments.Find(3)->Level, 2);
}

// Walks through one sequence whose steps build on each other: team 1 starts with nothing, takes
// piece 4, and then team 2 is selected and takes piece 3.
TEST_F(Forge, ATeamWithoutEquipmentIsComparedAgainstNothing) {
  const OrganizationInformationRepository teams;
  // An equipment id of 0 means that the team carries nothing, which gives a null Before and
  // differences equal to the full stats of the new piece.
  teams.Set(Share(OrganizationInformation{.SetNumber = 1, .UserEquipmentId = 0}));
  teams.Set(Share(OrganizationInformation{.SetNumber = 2, .UserEquipmentId = 4}));
  teams.SetSelect(teams.Find(1));
  Own(3, 1);
  Own(4, 1, 2);

  const auto fromNothing = GetEquipmentDifferenceService().Get(3);
  EXPECT_EQ(fromNothing->Before, nullptr);
  EXPECT_EQ(fromNothing->HitpointDifference, 100);
  EXPECT_FLOAT_EQ(fromNothing->CriticalRateDifference, 2.0f);

  // A piece that another team carries is marked, and picking it changes only the selected team.
  const auto carried = GetEquipmentDifferenceService().Get(4);
  // Team 1 is selected and carries nothing, so the mark comes from team 2. The comparison looks at
  // all teams, unlike the start of the page further down.
  EXPECT_TRUE(carried->After->Equipped);
  ChangeEquipmentService().Change(4);
  EXPECT_EQ(teams.Find(1)->UserEquipmentId, 4);
  const auto same = GetEquipmentDifferenceService().Get(4);
  // Piece 4 is now on the selected team as well, so both sides are the same object and the
  // differences are zero.
  EXPECT_EQ(same->Before->EquipmentInformation, same->After->EquipmentInformation);
  EXPECT_EQ(same->AttackPowerDifference, 0);

  // The start of the page marks only what the selected team carries, in store order.
  teams.SetSelect(teams.Find(2));
  ChangeEquipmentService().Change(3);
  const auto start = StartEquipmentSelectService().Start();
  ASSERT_EQ(start->Equipments.size(), 2u);
  EXPECT_TRUE(start->Equipments[0]->Equipped);
  // Piece 4 is still carried by team 1, but team 2 is selected, so it is not marked here.
  EXPECT_FALSE(start->Equipments[1]->Equipped);
}

}  // namespace
}  // namespace Vantle
