/*
 * Applies login replies directly to the stores, without a server, and checks the rules that the
 * setup adds to the plain rows: fixed teams, opened areas, skipped rows, queued bonuses and the
 * saved take-over id. The fixture lays down a small set of master rows, and each test fills in the
 * reply and applies it. Several tests change the same reply and apply it again, so they also show
 * how a second login treats what the first one left.
 */
#include <gtest/gtest.h>

#include "core/constants/game_constant.h"
#include "core/storage/back_up_data.h"
#include "core/storage/local_storage.h"
#include "data/master_repositories.h"
#include "data/user_repositories.h"
#include "domain/item/item_information.h"
#include "domain/mission/mission_area_information.h"
#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "domain/reward/login_bonus_information.h"
#include "domain/tutorial/tutorial_state.h"
#include "services/login/setup_login_response_service.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

class LoginSetup : public testing::Test {
 protected:
  LoginSetup() {
    MasterLevelRepository().Add({.id = 1, .levelNumber = 1});
    MasterMissionRepository().AddAll(
        {{.id = 1}, {.id = 2}, {.id = 20001, .missionGroupId = GameConstant::MISSION_GROUP_TYPE_ID_ELITE}});
    // Mission 1 has two areas, the first leading to the second; missions 2 and 20001 have one
    // each. The tests on opened areas rest on these links.
    MasterAreaRepository().AddAll({{.id = 1, .missionId = 1, .orderNum = 1, .nextAreaId = 2},
                                   {.id = 2, .missionId = 1, .orderNum = 2},
                                   {.id = 3, .missionId = 2, .orderNum = 1},
                                   {.id = 20001, .missionId = 20001, .orderNum = 1}});
    MasterItemRepository().Add({.id = 50});
    reply.serverTime = "2026-05-03 12:00:00";
  }

  void Apply() const { SetupLoginResponseService().Setup(reply); }

  static std::vector<int> AreaIds() {
    std::vector<int> ids;
    for (const auto& area : MissionAreaInformationRepository().GetAll()) ids.push_back(area->AreaId);
    return ids;
  }

  LoginResponseDto reply;
};

TEST_F(LoginSetup, ThereAreAlwaysSixTeamsOfFourSlots) {
  // Two rows claim slot 3 of team 2, and the later one wins, so member 8 stands there. Set 7 lies
  // beyond the six teams and is dropped.
  reply.userCharacterPartyDtoList = {{.userCharacterId = 7, .setNumber = 2, .orderNumber = 3},
                                     {.userCharacterId = 8, .setNumber = 2, .orderNumber = 3},
                                     {.userCharacterId = 9, .setNumber = 7, .orderNumber = 1}};
  // Here too the later row for a set wins: occupation 4 gives the Engineer. Team 6 has no row and
  // falls back to the Soldier.
  reply.userPlayerSetDtoList = {{.occupationId = 3, .setNumber = 2}, {.occupationId = 4, .setNumber = 2}};
  Apply();

  const OrganizationInformationRepository teams;
  ASSERT_EQ(teams.Count(), 6);
  for (const auto& team : teams.GetAll()) EXPECT_EQ(team->MemberOrganizationInformations.size(), 4u);
  EXPECT_EQ(teams.Find(2)->GetMemberOrganizationInformation(3)->UserCharacterId, 8);
  EXPECT_EQ(teams.Find(2)->CharacteristicType, CharacteristicType::Engineer);
  EXPECT_EQ(teams.Find(6)->CharacteristicType, CharacteristicType::Soldier);
}

TEST_F(LoginSetup, AddsTheAreasThatAreOpenButHaveNoRecordYet) {
  Apply();
  // Without any record, the first areas of missions 1 and 20001 are open. Area 2 waits for area 1
  // to be cleared, and mission 2 has no record that opens it.
  EXPECT_EQ(AreaIds(), (std::vector{1, 20001}));
  EXPECT_EQ(MissionInformationRepository().Count(), 2);

  reply.userMissionDtoList = {{.missionId = 1}, {.missionId = 2}};
  reply.userAreaDtoList = {{.areaId = 1, .status = static_cast<int>(AreaStatus::Clear)}};
  Apply();
  // The record of mission 2 opens its first area, 3. The cleared area 1 leads to area 2, which
  // comes last, after the first areas of the missions.
  EXPECT_EQ(AreaIds(), (std::vector{1, 3, 20001, 2}));
}

TEST_F(LoginSetup, SkipsRowsWhoseMasterRowIsMissing) {
  ExpectLoggedError("itemId=404");
  ExpectLoggedError("Not Found FunctionLock:404");
  reply.userMissionDtoList = {{.missionId = 404}};
  reply.userAreaDtoList = {{.areaId = 404}};
  reply.userItemDtoList = {{.itemId = 404, .amount = 1}, {.itemId = 50, .amount = 2}};
  reply.userFunctionUnlockDtoList = {{.functionLockId = 404}};
  reply.userMailDtoList = {{{.itemId = 404}}};
  Apply();
  EXPECT_EQ(AreaIds(), (std::vector{1, 20001}));
  EXPECT_EQ(ItemInformationRepository().Count(), 1);
  // A bad row costs only itself: item 50, which follows the unknown item in the same list, is
  // still stored with its amount.
  EXPECT_EQ(ItemInformationRepository().CountOf(50), 2);
}

TEST_F(LoginSetup, QueuesOnlyBonusesGrantedAtThisLoginAndNoneWithoutAReadableTime) {
  MasterLoginBonusInformationRepository().AddAll({{.id = 1, .bonusType = 1}, {.id = 2, .bonusType = 1}});
  MasterLoginBonusDetailRepository().AddAll(
      {{.id = 11, .loginBonusInformationId = 1}, {.id = 21, .loginBonusInformationId = 2}});
  MasterLoginDailyBonusInformationRepository().Add({.id = 5, .year = 2026, .month = 5});
  MasterLoginDailyBonusDayRepository().Add({.id = 51, .loginDailyBonusInformationId = 5});
  // Status 2 keeps bonus 1 out of the queue, and status 1 puts bonus 2 in. The status stands on
  // the detail row, so the queued bonus is found through the detail's master row: 21 leads to 2.
  reply.userLoginBonusDetailDtoList = {{.loginBonusDetailId = 11, .bonusStatus = 2},
                                       {.loginBonusDetailId = 21, .bonusStatus = 1}};
  reply.userLoginDailyBonusDayDtoList = {{.loginDailyBonusDayId = 51, .bonusStatus = 1}};
  Apply();
  ASSERT_EQ(LoginBonusInformationRepository().Count(), 1);
  EXPECT_EQ(LoginBonusInformationRepository().GetAll()[0]->Id, 2);
  EXPECT_EQ(DailyLoginBonusInformationRepository().Count(), 1);
  // Counts cannot be negative, so a sum of 0 means that both stores are empty.
  EXPECT_EQ(UserLoginBonusDetailRepository().Count() + UserLoginDailyBonusDayRepository().Count(), 0);

  // An unreadable time stops the bonuses but not the rest of the setup, as the tutorial state
  // below is still taken over.
  reply.serverTime = "teatime";
  reply.userTutorialDto->tutorialId = 3;
  Apply();
  EXPECT_EQ(LoginBonusInformationRepository().Count(), 1);
  EXPECT_TRUE(TutorialState().IsCurrentTutorial(3));
}

TEST_F(LoginSetup, ALaterLoginReplacesTheAreaBonusesAndTheTakeOverIdButKeepsThePassword) {
  BackUpData saved;
  saved.id = "old-id";
  saved.password = "secret";
  LocalStorage::SaveToFile(saved);
  reply.masterAreaBonusInformationDtoList = {{.name = "ended", .areaBonusGroupId = 1}};
  Apply();
  // The first reply names no take-over key, so the saved id must not be overwritten.
  EXPECT_EQ(LocalStorage::LoadFromFile<BackUpData>()->id, "old-id");

  reply.masterAreaBonusInformationDtoList = {{.name = "running", .areaBonusGroupId = 1}};
  reply.userBackupDto->backupKey = "new-id";
  Apply();
  // Both rows have group 1, so finding the new name shows that the row of the earlier login no
  // longer answers for it.
  EXPECT_EQ(MasterAreaBonusInformationRepository().FindAreaBonusGroupId(1)->name, "running");
  EXPECT_EQ(LocalStorage::LoadFromFile<BackUpData>()->id, "new-id");
  // The reply carries no password, so the setup has to keep the saved one when it writes the new
  // id.
  EXPECT_EQ(LocalStorage::LoadFromFile<BackUpData>()->password, "secret");
}

}  // namespace
}  // namespace Vantle
