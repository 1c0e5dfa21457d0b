#include "battle/flow/outcome/defeat_services.h"

#include "base/planted_fault.h"
#include "battle/flow/battle_request_errors.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/commands/battle_command.h"
#include "battle/flow/header_updates.h"
#include "data/wire/result_code.h"
#include "domain/mission/game_over_flag.h"
#include "net/requests/mission_requests.h"
#include "net/transport/net_util.h"

namespace Vantle {
void InGameContinueService::requestAreaContinue() {
  // The checkpoint learns of the continue before it is sent. Should the reply be lost and the battle be left, the
  // resumed battle sends the same request under the same nonce: the server answers a repeat with the continue that it
  // booked, and books a continue that it never heard of once.
  const auto status = CurrentBattle(mSession->Battle).Status;
  if (status->PendingContinueNonce.empty()) {
    Issue(*mSession, ContinueAsked{.Nonce = NetUtil::GetNonce()});
    SuspendDataSaveService(*mSession).Save();
  }
  auto request = std::make_shared<SaveAreaContinueRequest>();
  request->Api.UseNonce(status->PendingContinueNonce);
  request->OnSuccess({shared_from_this(), &InGameContinueService::TakeInContinue},
                     {shared_from_this(), &InGameContinueService::ShowContinue});
  request->OnErrorHandler.Add(shared_from_this(), &InGameContinueService::OnRequestError);
  mSaveAreaContinueRequest = request;
  request->Send();
}

// Run once for the reply: the revive is an input of the battle like any other, under its phase guard, so that one
// that throws leaves the battle as it was, still failed and with the continue pending.
void InGameContinueService::TakeInContinue() {
  const auto reply = Deref(mSaveAreaContinueRequest.lock()).ResponseDto;
  ApplyChargePoint(reply->chargeMoney);
  Revive(*mSession, reply->continueCount);
  SuspendDataSaveService(*mSession).Save();
  continueCount = reply->continueCount;
}

void InGameContinueService::ShowContinue() {
  OnCompleteHandler(std::make_shared<InGameContinuePayload>(continueCount));
}

void InGameContinueService::Revive(BattleSession& session, int continueCount) {
  Issue(session, Continue{.Count = continueCount});
}

bool InGameContinueService::OnRequestError() {
  const auto request = NotNull(mSaveAreaContinueRequest.lock());
  const int resultCode = BattleRequestErrors::TakeResultCode(*request);
  if (resultCode == ResultCode::CHARGE_MONEY_LACK) {
    Issue(*mSession, ContinueAsked{});  // Refused: the player decides afresh.
    SuspendDataSaveService(*mSession).Save();
    OnErrorHandler(resultCode);
    return true;
  }
  return BattleRequestErrors::Recover(*request, resultCode,
                                      {shared_from_this(), &InGameContinueService::requestAreaContinue});
}

void InGameClearFailedService::RequestGameOver() {
  auto request = std::make_shared<AreaClearFailedRequest>();
  request->OnSuccess({shared_from_this(), &InGameClearFailedService::TakeInReport},
                     {shared_from_this(), &InGameClearFailedService::ShowReport});
  request->OnErrorHandler.Add(shared_from_this(), &InGameClearFailedService::OnRequestError);
  areaClearFailedRequest = request;
  request->Send();
}

void InGameClearFailedService::TakeInReport() {
  const auto reply = Deref(areaClearFailedRequest.lock()).ResponseDto;
  ApplyActionPoints(reply->stamina, reply->staminaTime);
  InGameSuspendData::Delete();
  GameOverFlag::Set(true);
}

void InGameClearFailedService::ShowReport() { OnCompleteHandler(std::make_shared<InGameClearFailedPayload>()); }

bool InGameClearFailedService::OnRequestError() {
  const auto request = NotNull(areaClearFailedRequest.lock());
  return BattleRequestErrors::Recover(*request, BattleRequestErrors::TakeResultCode(*request),
                                      {shared_from_this(), &InGameClearFailedService::RequestGameOver});
}

}  // namespace Vantle
