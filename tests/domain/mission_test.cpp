/*
 * Checks how missions and their areas are created from master rows, opened one after another,
 * replaced by event replies and described in detail lists. The fixture stores one normal and one
 * elite mission with their areas before each test. Factories turn these rows into objects, the
 * tests or services store them, and the repositories then answer by type, mission or area.
 */
#include <gtest/gtest.h>

#include "base/codec/message_pack.h"
#include "data/wire/reply_records.h"
#include "domain/mission/mission_area_detail.h"
#include "domain/mission/mission_area_information.h"
#include "domain/support/domain_fixtures.h"
#include "support/log_expectations.h"

namespace Vantle {

namespace {

class MissionTest : public testing::Test {
 protected:
  void SetUp() override {
    MasterMissionRepository().AddAll(
        {{.id = 1, .missionGroupId = 1, .orderNum = 4}, {.id = 20001, .missionGroupId = 3}});
    // Area 1 leads to area 2 within mission 1, the only link here, and it is what EnableNextArea
    // follows. Area 20001 has no type of its own and gets it from its mission.
    MasterAreaRepository().AddAll({{.id = 2, .missionId = 1, .orderNum = 2},
                                   {.id = 1, .missionId = 1, .orderNum = 1, .nextAreaId = 2, .useItemId = 18},
                                   {.id = 20001, .missionId = 20001, .orderNum = 1}});
  }

  const MissionInformationFactory missionFactory{};
  const MissionAreaInformationFactory areaFactory{};
  // These see the changes that services make through repository objects of their own.
  const MissionInformationRepository missions{};
  const MissionAreaInformationRepository areas{};
};

TEST_F(MissionTest, TheMissionGroupDecidesTheTypeOfAMissionAndOfItsAreas) {
  missions.Set(missionFactory.CreateFirstMission());
  missions.Set(missionFactory.CreateFirstEliteMission());
  EXPECT_EQ(FieldOfEach(missions.GetAllNomalMission(), &MissionInformation::OrderNumber), std::vector{4});
  EXPECT_EQ(FieldOfEach(missions.GetAlleliteMission(), &MissionInformation::MissionId), std::vector{20001});
  // An unknown mission gives null, whereas an unknown area throws, as checked below.
  EXPECT_EQ(missionFactory.Create(UserMissionDto{.missionId = 5}), nullptr);

  EXPECT_EQ(areaFactory.CreateFirstEliteArea()->Type, MissionType::Elite);
  // The argument is the area to create, not the one before it: 1 gives area 1, already Active.
  EXPECT_EQ(areaFactory.NextCreate(1)->AreaId, 1);
  EXPECT_EQ(areaFactory.NextCreate(1)->Status, AreaStatus::Active);
  EXPECT_THROW(areaFactory.Create(5), InvariantError);

  // The first area is built without its item, although its row names item 18; the tutorial variant
  // keeps it.
  EXPECT_EQ(areaFactory.CreateFirstArea()->UseItemid, 0);
  EXPECT_EQ(areaFactory.TutorialMissionAreaCreate(*MasterAreaRepository().Find(1))->UseItemid, 18);
}

TEST_F(MissionTest, EveryStatusButActiveOpensTheNextAreaOnce) {
  for (const auto status : {AreaStatus::New, AreaStatus::Active, AreaStatus::Clear}) {
    areas.Clear();
    const auto area = areaFactory.Create(UserAreaDto{.areaId = 1, .status = static_cast<int>(status)});
    areas.Set(area);
    // The list is fetched before the next area is opened and must show it afterwards, so FindList
    // hands out the live list and not a snapshot.
    const auto listHeldEarlier = areas.FindList(1);
    EnableNextAreaService().EnableNextArea(*area);
    // The second call must not add area 2 again: the size stays at 2, or at 1 for an Active area,
    // which opens nothing.
    EnableNextAreaService().EnableNextArea(*area);
    EXPECT_EQ(listHeldEarlier->size(), status == AreaStatus::Active ? 1U : 2U) << static_cast<int>(status);
  }
  EXPECT_EQ(areas.FindList(20001), nullptr);
}

TEST_F(MissionTest, AReplyReplacesTheEventsAndLeavesTheRest) {
  missions.Set(missionFactory.CreateFirstMission());
  areas.Set(areaFactory.CreateFirstArea());
  SaveEventAreaService().Save({{.id = 500}}, {{.id = 501, .missionId = 500}}, {{.id = 1}});
  // The second reply removes event mission 500, its area 501 and banner 1, but not the normal
  // mission and area. The end date is kept as text, so even "soon" passes through unchanged.
  SaveEventAreaService().Save({{.id = 600, .endDate = "soon"}}, {{.id = 601, .missionId = 600, .useAmount = 2}},
                              {{.id = 2}});

  EXPECT_EQ(FieldOfEach(missions.GetAll(), &MissionInformation::MissionId), (std::vector{1, 600}));
  EXPECT_EQ(FieldOfEach(areas.GetAll(), &MissionAreaInformation::AreaId), (std::vector{1, 601}));
  EXPECT_EQ(FieldOfEach(MasterBannerRepository().GetAll(), &MasterBannerDto::id), std::vector{2});
  ASSERT_EQ(missions.GetAllEventMission().size(), 1U);
  EXPECT_EQ(missions.GetAllEventMission()[0]->EndTime, "soon");
  // The list of a removed mission is empty but not null, unlike that of a mission whose areas were
  // never stored.
  EXPECT_TRUE(areas.FindList(500)->empty());
  EXPECT_EQ(areas.FindEventArea(501), nullptr);
  EXPECT_EQ(areas.FindEventArea(601)->UseAmount, 2);
}

TEST_F(MissionTest, AnAreaCarriesItsEvaluationThroughTheCheckpoint) {
  MasterAreaEvaluationPointRepository().AddAll({{7, 3, "quick", "12"}, {5, 2, "healthy", "50"}});
  MasterAreaEvaluationPointItemRepository().Add({.evaluationItemGroupId = 9, .itemId = 1, .amount = 5});
  auto& row = *MasterAreaRepository().Find(1);
  // Slot 2 stays unset, so the result has two entries, in slot order: point 5 before point 7,
  // although 7 was added first. Condition values are filled up to three with empty strings.
  row.areaEvaluationPointId1 = 5;
  row.areaEvaluationPointId3 = 7;
  row.evaluationItemGroupId = 9;
  row.enemyAttributeClubs = true;

  const auto area = Unpack<MissionAreaInformation>(PackKeyed(*areaFactory.Create(1)));
  ASSERT_EQ(area.EvaluationInformations.size(), 2U);
  EXPECT_EQ(area.EvaluationInformations[0]->Type, MissionEvaluationType::HitpointPercentage);
  EXPECT_EQ(area.EvaluationInformations[1]->ConditionValues, (std::vector<std::string>{"12", "", ""}));
  EXPECT_EQ(FieldOfEach(area.EvaluationRewards, &EvaluationRewardInformation::Count), std::vector{5});
  EXPECT_TRUE(area.EnemyAttributeClubs && !area.EnemyAttributeHeart);

  // A slot naming a point without a row is logged and skipped, so the count stays at two and the
  // area is still created.
  row.areaEvaluationPointId2 = 6;
  ExpectLoggedError("Not Found AreaEvaluationPoint:6");
  EXPECT_EQ(areaFactory.Create(1)->EvaluationInformations.size(), 2U);
}

TEST(AreaDetailTest, SplitsTheDropsIntoItemsAndMembersAndSkipsAnUnknownEnemy) {
  // The first number is the area, so item 12 of area 2 appears nowhere. The last one decides the
  // list: 8 sends 11 to the members, while 10 and 12 send 10 and 13 to the items.
  AreaItemRepository().AddAll({{1, 10, 10}, {1, 11, 8}, {2, 12, 10}, {1, 13, 12}});
  AreaEnemyRepository().AddAll({{1, 4, true}, {1, 5, false}});
  MasterEnemyRepository().Add({.id = 4, .enemyTypeId = 2});
  ExpectLoggedError("Not Found Enemy:5");

  const SetAreaDetailListService service;
  service.SetItemList(1);
  service.SetCharacterList(1);
  service.SetEnemyList(1);

  const MissionAreaDetailPayloadRepository lists;
  EXPECT_EQ(FieldOfEach(lists.GetItemListPayload(), &MissionAreaDetailPayload::ItemId), (std::vector{10, 13}));
  EXPECT_EQ(FieldOfEach(lists.GetCharacterListPayload(), &MissionAreaDetailPayload::ItemId), std::vector{11});
  EXPECT_EQ(FieldOfEach(lists.GetEnemyListPayload(), &MissionAreaDetailEnemyPayload::EnemyTypeId), std::vector{2});
}

}  // namespace

}  // namespace Vantle
