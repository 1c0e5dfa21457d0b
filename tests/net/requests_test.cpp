#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "domain/reward/mandate_information.h"
#include "domain/tutorial/tutorial_state.h"
#include "net/requests/character_requests.h"
#include "net/requests/item_requests.h"
#include "net/requests/mission_requests.h"
#include "net/requests/player_requests.h"
#include "net/requests/reward_requests.h"
#include "net/requests/tutorial_requests.h"
#include "net/support/network_fixture.h"

namespace Vantle {
namespace {

class Requests : public NetworkTest {
 protected:
  // The path, and the members of the body that follow the build version.
  template <class Request, class... Args>
  std::string Sent(const Args&... arguments) {
    Make<Request>()->Send(arguments...);
    FinishExchanges();
    const ReceivedRequest last = server.Received().back();
    const size_t start = last.Body.find(',') + 1;
    return last.Path + " " + last.Body.substr(start, last.Body.size() - start - 1);
  }
};

TEST_F(Requests, PutTheirArgumentsIntoTheRightMembers) {
  EXPECT_EQ(Sent<AreaStartRequest>(5, 2, 1234),
            R"(/mission/areaStart "areaId":5,"supportUserId":1234,"partySetNumber":2)");
  EXPECT_EQ(Sent<EliteAreaClearRequest>(std::vector{false, true}, true),
            R"(/mission/eliteAreaClear "emergencyWaveFlag":true,"clearEvaluation1Flag":false,)"
            R"("clearEvaluation2Flag":true,"clearEvaluation3Flag":false)");
  EXPECT_EQ(Sent<SaveItemSaleRequest>(8, 3), R"(/item/saveSale "userItemId":8,"value":3)");
  EXPECT_EQ(Sent<SavePresentReceivedRequest>(1, -3), R"(/present/savePresentReceived "receivedTypeId":1,"value":0)");
  EXPECT_EQ(Sent<SaveClearOrderRequest>(4, MandateCategory::DailyWork),
            R"(/order/saveClearOrder "userOrderInformationId":4,"dailyFlag":true)");
  EXPECT_EQ(Sent<GenerateBackupKeyRequest>(2), R"(/player/generateBackupKey "backupType":2,"password":null)");
  TutorialState().SetCharacterId(19);
  EXPECT_EQ(Sent<SaveTutorialClearRequest>(), R"(/tutorial/saveTutorialClear "userCharacterId":19)");
}

TEST_F(Requests, AnOmittedRecordIsADefaultOneAndANullOneIsNone) {
  server.Answer(AreaClearRequestDto::Path,
                {.Body = R"({"newUserMissionDto":null,"givingUserItemDtoList":null,"surprise":[1],"stamina":9})"});
  const auto request = Make<AreaClearRequest>();
  request->Send({}, false);
  FinishExchanges();
  ASSERT_EQ(successes, 1);
  EXPECT_FALSE(request->ResponseDto->newUserMissionDto);
  EXPECT_TRUE(request->ResponseDto->userMissionDto);
  EXPECT_EQ(request->ResponseDto->stamina, 9);

  request->Retry();
  FinishExchanges();
  EXPECT_EQ(successes, 1);
}

TEST_F(Requests, SavingATeamSendsItsFilledSlotsAndLendsItsLeader) {
  const auto player = std::make_shared<Player>();
  PlayerRepository().Set(player);
  int orderNumber = 0;
  for (const int member : {11, 0, 13, 0}) {
    MemberOrganizationInformationRepository().Set(
        MemberOrganizationInformationFactory().Create(2, ++orderNumber, member));
  }
  const OrganizationInformation team{
      .SetNumber = 2, .CharacteristicType = CharacteristicType::Engineer, .UserActiveSkillId = 5, .UserEquipmentId = 6};

  EXPECT_EQ(Sent<SavePartyRequest>(team, false),
            R"(/character/saveParty "userCharacterPartyDtoList":[{"userCharacterId":11,"setNumber":2,"orderNumber":1},)"
            R"({"userCharacterId":13,"setNumber":2,"orderNumber":3}],)"
            R"("userPlayerSetDto":{"occupationId":3,"userEquipmentId":6,"setNumber":2,"userPlayerSkillId":5})");
  EXPECT_EQ(player->SupportUserCharacterId, 11);

  player->SetSupportUserCharacterId(99);
  player->SetSupportFixedFlag(true);
  server.Answer(SavePartyRequestDto::Path, ScriptedReply::WithCode(ResultCode::MAINTENANCE));
  Sent<SavePartyRequest>(team, true);
  EXPECT_EQ(player->SupportUserCharacterId, 99);
  EXPECT_EQ(ui->Shown, Popup::None);
  Sent<SavePartyRequest>(team, false);
  EXPECT_EQ(ui->Shown, Popup::Title);
}

}  // namespace
}  // namespace Vantle
