/*
 * Runs the services that change, reinforce and unlock characteristics against master and player
 * repositories filled by the fixture. The queries answer at once from those repositories. The
 * commands that reach the server follow one path: script a reply, set the completion handler,
 * start the service, finish the exchanges, then check both the payload and the repositories. The
 * selected team and the player are shared by the tests' bodies and the services, so a change made
 * on one side is seen on the other.
 */
#include <gtest/gtest.h>

#include "data/master_repositories.h"
#include "data/wire/endpoints/player_dto.h"
#include "data/wire/master/item_records.h"
#include "domain/activeskill/active_skill_repository.h"
#include "domain/item/item_information.h"
#include "domain/organization/change_organization.h"
#include "domain/organization/organization_information.h"
#include "domain/support/domain_fixtures.h"
#include "net/support/network_fixture.h"
#include "outgame/activeskill/active_skill_services.h"
#include "outgame/characteristic/characteristic_services.h"

namespace Vantle {

namespace {

constexpr int Notebook = 501;
constexpr int Medal = 502;

// Four occupations with ranks 0 to 4, whose base cost is 1000 at a correction of 1.25; the sniper's is 999 at 0.5.
// A soldier's rank costs two notebooks; its rank 3 is guarded by limit 31, which
// costs a medal. The player owns skills 11 and 12 of the soldier and 21 of the sniper; the engineer has none.
class CharacteristicServices : public NetworkTest {
 protected:
  // The member initialisers below run before this body, so the player is logged in and the team
  // exists by the time the repositories are filled.
  CharacteristicServices() {
    for (const int job : {1, 2, 3, 4}) {
      const bool isSniper = job == 2;
      MasterOccupationRepository().Add(
          {.id = job, .name = "job" + std::to_string(job), .synthesisGameMoney = isSniper ? 999 : 1000});
      for (int rank = 0; rank <= 4; ++rank) {
        // The material group is ten times the occupation, so the soldier's is 10 and the sniper's
        // 20.
        MasterOccupationRankRepository().Add({.occupationId = job,
                                              .rankNumber = rank,
                                              .hitPoint = 100 * job + rank,
                                              .synthesisGameMoneyCorrection = isSniper ? 0.5f : 1.25f,
                                              .occupationMaterialGroupId = job * 10,
                                              .maxRankFlag = rank == 4});
      }
      PlayerCharacteristicRepository().Set(PlayerCharacteristicFactory().Create(
          {.id = 900 + job, .occupationId = job, .latestOccupationMaximumId = 30}));
    }
    // Limit 30 lies at rank 0 and is the one already broken at the start; 31 is the next. Its
    // correction of 25 replaces the rank's 1.25 when a break is priced.
    MasterOccupationMaximumRepository().AddAll(
        {{.id = 30, .occupationId = 1, .rankNumber = 0},
         {.id = 31, .occupationId = 1, .rankNumber = 3, .materialGroupId = 99, .synthesisGameMoneyCorrection = 25}});
    // Groups without a row here, such as the sniper's 20, ask for no materials.
    MasterOccupationMaterialRepository().AddAll({{.occupationMaterialGroupId = 10, .itemId = Notebook, .amount = 2},
                                                 {.occupationMaterialGroupId = 99, .itemId = Medal, .amount = 1}});
    for (const int item : {Notebook, Medal}) MasterItemRepository().Add({.id = item, .name = "material"});

    // The sniper's 21 goes in between the soldier's 11 and 12, so a list for one characteristic
    // has to filter by type.
    for (const auto& [id, type] : {std::pair{11, CharacteristicType::Soldier},
                                   {21, CharacteristicType::Sniper},
                                   {12, CharacteristicType::Soldier}}) {
      auto skill = std::make_shared<PlayerActiveSkillInformation>();
      skill->Id = id;
      skill->CharacteristicType = type;
      PlayerActiveSkillInformationRepository().Set(skill);
    }
    team->SetNumber = 1;
    team->CharacteristicType = CharacteristicType::Soldier;
    team->UserActiveSkillId = 11;
    // The repository is given the same object that the tests hold, so they can alter the team
    // later without storing it again.
    OrganizationInformationRepository().Set(team);
    OrganizationInformationRepository().SetSelect(team);
    // Far above the highest cost used here, 25000, so a condition that fails does not fail for
    // want of money.
    player.Money = 1000000;
  }

  // The item's id serves as the record's id too. The scripted reply uses the same pair, so it
  // updates this record and does not add a second one.
  static void Own(int itemId, int amount) {
    SetItemInformationService().Set({{.id = itemId, .itemId = itemId, .amount = amount}});
  }
  // Looks the soldier up at each call, since a reply or RaiseSoldierTo stores a newly created
  // characteristic.
  static std::shared_ptr<PlayerCharacteristic> Soldier() {
    return PlayerCharacteristicRepository().Find(CharacteristicType::Soldier);
  }
  // Keeps id 901 and limit 30, so the rank alone moves and limit 31 stays unbroken.
  static void RaiseSoldierTo(int rank) {
    PlayerCharacteristicRepository().Set(PlayerCharacteristicFactory().Create(
        {.id = 901, .occupationId = 1, .rankNumber = rank, .latestOccupationMaximumId = 30}));
  }

  Player& player = LogInTestPlayer();
  std::shared_ptr<OrganizationInformation> team = std::make_shared<OrganizationInformation>();
};

// Keeps the order of the payloads, so a comparison checks the order of the list as well as its
// contents.
std::vector<CharacteristicType> TypesOf(const SharedList<CharacteristicPayload>& payloads) {
  std::vector<CharacteristicType> types;
  for (const auto& payload : payloads) types.push_back(payload->Characteristic->Type);
  return types;
}

TEST_F(CharacteristicServices, TheTeamsCharacteristicStandsApartAndAChangeBringsTheLatestSkill) {
  using enum CharacteristicType;
  // The engineer owns no skill, which the last part of this test needs.
  team->CharacteristicType = Engineer;
  const auto list = GetCharacteristicListService().Get();
  EXPECT_EQ(list->CurrentCharacteristic->Characteristic->Type, Engineer);
  EXPECT_EQ(TypesOf(list->Characteristics), (std::vector{Soldier, Sniper, Command}));

  const auto change = ChangeCharacteristicService().Change(CharacteristicType::Soldier);
  EXPECT_EQ(change->Before->Characteristic->Type, Engineer);
  EXPECT_EQ(change->After->Characteristic->Type, Soldier);
  EXPECT_EQ(team->CharacteristicType, Soldier);
  // The team still carried 11, which is a soldier's skill too; the change takes the later 12 all
  // the same.
  EXPECT_EQ(team->UserActiveSkillId, 12);

  // A characteristic without skills leaves the team without one, and the skill page then shows none.
  ChangeCharacteristicService().Change(Engineer);
  // Zero stands for no skill; the sniper's or soldier's skills must not fill the gap.
  EXPECT_EQ(team->UserActiveSkillId, 0);
  const auto skills = GetActiveSkillSelectListService().Get();
  EXPECT_FALSE(skills->CurrentActiveSkill);
  EXPECT_TRUE(skills->ActiveSkills.empty());
}

TEST_F(CharacteristicServices, ASkillChangeLeavesTheCurrentSkillOutOfTheListAndMarksTheTeam) {
  const auto before = GetActiveSkillSelectListService().Get();
  EXPECT_EQ(before->CurrentActiveSkill->Id, 11);
  EXPECT_EQ(FieldOfEach(before->ActiveSkills, &PlayerActiveSkillInformation::Id), (std::vector{12}));

  // Cleared first, so that a flag found below can come only from this change.
  OrganizationChangeFlags::Get().Clear();
  const auto after = ChangeActiveSkillService().Change(12);
  EXPECT_EQ(team->UserActiveSkillId, 12);
  EXPECT_EQ(after->CurrentActiveSkill->Id, 12);
  // The two skills have traded places: 11 is offered again now that 12 is the current one.
  EXPECT_EQ(FieldOfEach(after->ActiveSkills, &PlayerActiveSkillInformation::Id), (std::vector{11}));
  EXPECT_TRUE(OrganizationChangeFlags::Get().Any());

  // An id that names no owned skill shows none, and lists them all.
  team->UserActiveSkillId = 77;
  const auto unknown = GetActiveSkillSelectListService().Get();
  EXPECT_FALSE(unknown->CurrentActiveSkill);
  EXPECT_EQ(unknown->ActiveSkills.size(), 2U);
}

TEST_F(CharacteristicServices, AReinforcementNeedsEveryMaterialAndItsTruncatedCost) {
  using enum CharacteristicReinforcementConditionStatus;
  // Sets the number of notebooks and asks afresh, so one test can compare the answer below and at
  // the required two.
  const auto status = [](int notebooks) {
    Own(Notebook, notebooks);
    return GetCharacteristicReinforcementConditionService().Get(CharacteristicType::Soldier);
  };
  const auto lacking = status(1);
  EXPECT_EQ(lacking->Status, LackMaterial);
  EXPECT_EQ(lacking->Materials.at(0)->RequiredCount, 2);
  EXPECT_EQ(lacking->Materials.at(0)->PossessionCount, 1);
  // 1000 at 1.25 makes 1250. The cost is filled in even while materials are lacking.
  EXPECT_EQ(lacking->Cost, 1250);
  EXPECT_EQ(status(2)->Status, None);

  // A sniper's rank takes nothing, and 999 at 0.5 costs 499.
  const auto cheap = GetCharacteristicReinforcementConditionService().Get(CharacteristicType::Sniper);
  EXPECT_EQ(cheap->Cost, 499);
  EXPECT_TRUE(cheap->Materials.empty());
  EXPECT_EQ(cheap->Status, None);
}

TEST_F(CharacteristicServices, OnlyAnUnbrokenLimitRightAheadCanBeBroken) {
  using enum CharacteristicLimitBreakthroughConditionStatus;
  // At rank 0 the next rank is 1, while limit 31 guards rank 3, so there is nothing to break yet.
  EXPECT_EQ(GetCharacteristicLimitBreakthroughConditionService().Get(CharacteristicType::Soldier)->Status, Error);
  // From rank 2 the next rank is the guarded 3, and what is missing now is the medal.
  RaiseSoldierTo(2);
  const auto lacking = GetCharacteristicLimitBreakthroughConditionService().Get(CharacteristicType::Soldier);
  EXPECT_EQ(lacking->Status, LackMaterial);
  // 1000 at the limit's own correction of 25; the rank's 1.25 plays no part.
  EXPECT_EQ(lacking->Cost, 25000);
  Own(Medal, 1);
  EXPECT_EQ(GetCharacteristicLimitBreakthroughConditionService().Get(CharacteristicType::Soldier)->Status, None);
}

TEST_F(CharacteristicServices, AReinforcementStoresWhatTheServerSpentAndTaught) {
  Own(Notebook, 5);
  SaveRankUpOccupationResponseDto reply;
  // The reply carries the new balance, not the amount spent: the player ends with 4321, whatever
  // the local cost of 1250 would have left.
  reply.totalGameMoney = 4321;
  reply.userOccupationDto =
      UserOccupationDto{.id = 901, .occupationId = 1, .rankNumber = 1, .latestOccupationMaximumId = 30};
  // The amount is what remains, so the five notebooks become three.
  reply.usedUserItemDtoList = {{.id = Notebook, .itemId = Notebook, .amount = 3}};
  // Gives the reply's playerSkillId a skill to refer to.
  AddTestPlayerSkill(7);
  reply.userPlayerSkillDto = UserPlayerSkillDto{.id = 13, .occupationId = 1, .playerSkillId = 7, .skillLevelNumber = 2};
  server.Answer(SaveRankUpOccupationRequestDto::Path, ScriptedReply::Of(reply));

  std::shared_ptr<ReinforceCharacteristicResultPayload> result;
  const auto service = std::make_shared<ReinforceCharacteristicService>();
  service->OnCompleteHandler = [&](std::shared_ptr<ReinforceCharacteristicResultPayload> payload) { result = payload; };
  service->Reinforce(CharacteristicType::Soldier);
  // The request is answered in here, so the result is empty until this returns.
  FinishExchanges();

  ASSERT_TRUE(result);
  EXPECT_EQ(player.Money, 4321);
  EXPECT_EQ(result->Money, 4321);
  EXPECT_EQ(ItemInformationRepository().CountOf(Notebook), 3);
  EXPECT_EQ(Soldier()->Rank, 1);
  EXPECT_EQ(result->RankNode->RankNumber, 1);
  // The payload holds the rank just reached and the one after it, so the rank list can redraw
  // both: 1 is current and 2 is next.
  EXPECT_EQ(result->RankNode->Status, CharacteristicRankNodeStatus::Current);
  EXPECT_EQ(result->NextRankNode->Status, CharacteristicRankNodeStatus::Next);
  // The skill taught by the reply, 13, joins the two already owned.
  EXPECT_EQ(FieldOfEach(GetActiveSkillListService().Get(CharacteristicType::Soldier)->ActiveSkills,
                        &PlayerActiveSkillInformation::Id),
            (std::vector{11, 12, 13}));
}

TEST_F(CharacteristicServices, ALimitBreakOpensTheRanksUpToTheNextLimit) {
  // No medal is owned here and the break still completes, because the outcome is taken from the
  // server's reply.
  RaiseSoldierTo(2);
  SaveOccupationMaximumBreakResponseDto reply;
  reply.totalGameMoney = 10;
  reply.userOccupationDto =
      UserOccupationDto{.id = 901, .occupationId = 1, .rankNumber = 2, .latestOccupationMaximumId = 31};
  server.Answer(SaveOccupationMaximumBreakRequestDto::Path, ScriptedReply::Of(reply));

  std::shared_ptr<BreakCharacteristicLimitResultPayload> result;
  const auto service = std::make_shared<BreakCharacteristicLimitService>();
  service->OnCompleteHandler = [&](std::shared_ptr<BreakCharacteristicLimitResultPayload> payload) {
    result = payload;
  };
  service->Break(CharacteristicType::Soldier);
  FinishExchanges();

  ASSERT_TRUE(result);
  EXPECT_EQ(Soldier()->LatestLimitBreakId, 31);
  EXPECT_EQ(result->CurrentRankNode->RankNumber, 3);
  // The soldier is still at rank 2. The break opens rank 3 without granting it, so its node is the
  // next one and not the current one.
  EXPECT_EQ(result->CurrentRankNode->Status, CharacteristicRankNodeStatus::Next);
  // Rank 3 was in the list already as the locked node; behind it lies only 4, the highest rank.
  EXPECT_EQ(FieldOfEach(result->AddedRankNodes, &CharacteristicRankNodePayload::RankNumber), (std::vector{4}));
  EXPECT_EQ(result->Money, 10);
}

TEST_F(CharacteristicServices, ARefusedReinforcementChangesNothing) {
  server.Answer(SaveRankUpOccupationRequestDto::Path, ScriptedReply::WithCode(1));
  // The handler must stay silent on a refusal, since it is what would pass a result to the screen.
  bool completed = false;
  const auto service = std::make_shared<ReinforceCharacteristicService>();
  service->OnCompleteHandler = [&](std::shared_ptr<ReinforceCharacteristicResultPayload>) { completed = true; };
  service->Reinforce(CharacteristicType::Soldier);
  FinishExchanges();
  EXPECT_FALSE(completed);
  // Nothing is applied ahead of the answer, so there is nothing to take back: rank and money are
  // those of the fixture.
  EXPECT_EQ(Soldier()->Rank, 0);
  EXPECT_EQ(player.Money, 1000000);
}

}  // namespace

}  // namespace Vantle
