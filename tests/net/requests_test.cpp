#include <functional>
#include <utility>

#include "core/texts/errors.h"
#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "domain/reward/mandate_information.h"
#include "domain/tutorial/tutorial_state.h"
#include "net/requests/character_requests.h"
#include "net/requests/equipment_requests.h"
#include "net/requests/gacha_requests.h"
#include "net/requests/item_requests.h"
#include "net/requests/login_requests.h"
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
  server.Answer(SaveTutorialStartRequestDto::Path,
                {.Body = R"({"userTutorialDto":{},"userEquipmentDto":null,"givingUserItemDtoList":null,"surprise":[1],)"
                         R"("userItemDtoList":[{}],"inGameAreaWaveDtoList":[],"inGameAreaWaveEnemyDtoList":[],)"
                         R"("givingGameMoney":0,"givingPlayerExperience":0})"});
  const auto request = Make<SaveTutorialStartRequest>();
  request->Send(1);
  FinishExchanges();
  ASSERT_EQ(successes, 1);
  EXPECT_FALSE(request->ResponseDto->userEquipmentDto);
  EXPECT_TRUE(request->ResponseDto->masterTutorialAreaDto);
  EXPECT_EQ(request->ResponseDto->userItemDtoList.size(), 1U);

  request->Retry();
  FinishExchanges();
  EXPECT_EQ(successes, 1);
}

// A success that lacks what its record says it holds, omitted or null, would be taken for a scout that drew nobody or
// a forge that made nothing, though the server has done it all. It is told as a damaged reply, whose way on is the
// title: the login there shows what the server holds. A refusal holds nothing but its code, and is told as before.
TEST_F(Requests, ASuccessWithoutWhatItMustHoldIsADamagedReply) {
  enum { Scout, Forge, Training, Present, Login, AreaStart };
  const std::pair<const char*, std::function<void()>> requests[] = {
      {SaveGachaRequestDto::Path, [this] { Make<SaveGachaRequest>()->Send(1, 1); }},
      {SaveForgeEquipmentRequestDto::Path, [this] { Make<SaveForgeEquipmentRequest>()->Send(1); }},
      {MixRequestDto::Path, [this] { Make<MixRequest>()->Send(UserCharacterDto{.id = 1}, {}); }},
      {SavePresentReceivedRequestDto::Path, [this] { Make<SavePresentReceivedRequest>()->Send(1, 1); }},
      {LoginRequestDto::Path, [this] { Make<LoginRequest>()->Send("key"); }},
      {AreaStartRequestDto::Path, [this] { Make<AreaStartRequest>()->Send(1, 1, 2); }},
  };
  const std::pair<int, const char*> damaged[] = {
      {Scout, R"({"resultCode":0})"},
      {Scout,
       R"({"resultCode":0,"gameMoney":0,"chargeMoney":0,"gachaPoint":0,"userCharacterDtoList":null,"userGachaDto":{}})"},
      {Forge, R"({"resultCode":0,"totalGameMoney":9,"usedUserItemDtoList":[]})"},
      {Forge, R"({"resultCode":0,"totalGameMoney":9,"userEquipmentDto":null,"usedUserItemDtoList":[]})"},
      {Training, R"({"resultCode":0,"mixedReslutTypeId":1,"totalGameMoney":9,"userCharacterDto":null})"},
      {Present, R"({"resultCode":0,"givingGameMoney":0,"givingChargeMoney":60,"givingGachaPoint":0,)"
                R"("givingUserCharacterDtoList":null,"givingUserItemDtoList":null,"givingUserEquipmentDtoList":null,)"
                R"("givingUserRecipeDtoList":null})"},
      // Before, an empty login read as an expired session, and an empty area start as a battle that could not start.
      {Login, R"({"resultCode":0})"},
      {Login, R"({"resultCode":0,"sessionKey":"s","userDto":null})"},
      {AreaStart, R"({"resultCode":0})"},
      {AreaStart, R"({"resultCode":0,"inGameAreaWaveDtoList":[],"stamina":3})"},
  };
  const auto send = [&](int which, ScriptedReply reply) {
    successes = 0;
    ui->Close();
    server.AnswerOnce(requests[which].first, std::move(reply));
    requests[which].second();
    FinishExchanges();
  };
  for (const auto& [which, body] : damaged) {
    SCOPED_TRACE(body);
    send(which, {.Body = body});
    EXPECT_EQ(successes, 0);
    // The server may have done it: the same request is asked again.
    EXPECT_EQ(ui->Shown, Popup::TitleOrRetry);
    EXPECT_EQ(ui->Code, ResultCode::JSON_PARSE_ERROR);
    EXPECT_EQ(ui->Message, GameString::UnreadableReplyRetryMessage);
  }

  // What the server sends, every member given, is taken; and so is a refusal without them.
  send(Scout, ScriptedReply::Of(SaveGachaResponseDto{}));
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(ui->Shown, Popup::None);
  send(Present, {.Body = R"({"resultCode":39})"});
  EXPECT_EQ(ui->Shown, Popup::Alert);

  // The domain file is held to its host as well: one without this build's entry would send every request nowhere.
  successes = 0;
  ui->Close();
  server.AnswerOnce(ScriptedServer::DomainFile, {.Body = "0.9.0:old.invalid\r\n"});
  Make<GetDomainRequest>()->Send();
  FinishExchanges();
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(ui->Shown, Popup::TitleOrRetry);
  EXPECT_EQ(ui->Code, ResultCode::JSON_PARSE_ERROR);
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
