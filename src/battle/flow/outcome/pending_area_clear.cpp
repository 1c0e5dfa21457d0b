#include "battle/flow/outcome/pending_area_clear.h"

#include "base/format.h"
#include "base/log.h"
#include "base/require.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "core/texts/battle.h"
#include "domain/mission/mission_area_information.h"
#include "domain/player/player.h"
#include "net/errors/error_ui.h"
#include "net/errors/result_code_error_action_execute_service.h"
#include "net/requests/mission_requests.h"

namespace Vantle {
namespace {

// The copy answers the server's refusals itself: each tells the player what stands of the battle.
template <class Request>
class ClearCopy : public Request {
  bool OnErrorResponse(const CommonResponseDto& /*responseDto*/) override { return this->OnErrorHandler(); }
};

}  // namespace

void PendingAreaClearRecovery::Start() {
  pending = PendingAreaClear::Load();
  const auto player = PlayerRepository::Player();
  if (!pending || !player || pending->UserId != player->Id) {
    if (pending) PendingAreaClear::Drop();
    return OnComplete.CallOnce();
  }
  // The server still holds the battle open, so the clear never arrived: the checkpoint brings the battle back, and its
  // result reports the clear anew.
  isAppliedNow = !player->DeleteIngameSessionFlag;
  if (isAppliedNow && InGameSuspendData::Exists()) {
    PendingAreaClear::Drop();
    return OnComplete.CallOnce();
  }
  Log::Info("Asking again for the clear of area {0}", pending->AreaId);
  switch (static_cast<MissionType>(pending->MissionType)) {
    case MissionType::Nomal: return Send<AreaClearRequest>();
    case MissionType::Event: return Send<EventAreaClearRequest>();
    case MissionType::Elite: return Send<EliteAreaClearRequest>();
  }
  Tell(Format(GameString::PendingAreaClearNotCountedMessage, pending->AreaName));
}

template <class Request>
void PendingAreaClearRecovery::Send() {
  auto sent = std::make_shared<ClearCopy<Request>>();
  sent->Api.UseNonce(pending->Nonce, pending->Stamp);
  sent->OnSuccess({shared_from_this(), [this, reply = sent.get()] { TakeIn(Deref(reply->ResponseDto)); }},
                  {shared_from_this(), [this] { Tell(counted); }});
  sent->OnErrorHandler.Add(shared_from_this(), &PendingAreaClearRecovery::OnRefused);
  request = sent;
  sent->Send(pending->EvaluationResults(), pending->EmergencyWave);
}

// The login's records already hold what a clear applied before it; one applied by this copy is read at the title.
template <class Reply>
void PendingAreaClearRecovery::TakeIn(const Reply& reply) {
  InGameSuspendData::Delete();  // A won battle is not resumed.
  counted =
      Format(GameString::PendingAreaClearCountedMessage, pending->AreaName, reply.givingGameMoney,
             reply.givingPlayerExperience, reply.givingUserItemDtoList.size(), reply.givingUserCharacterDtoList.size());
}

bool PendingAreaClearRecovery::OnRefused() {
  const auto sent = request.lock();
  const CommonResponseDto* reply = sent ? sent->LastResponse() : nullptr;
  if (!reply || MayHaveBeenApplied(CauseOfReply(*reply))) return false;
  Log::Warning("The pending area clear is refused with {0}", reply->resultCode);
  isAppliedNow = false;
  // The server holds no battle of it any more: its checkpoint is no battle to resume.
  InGameSuspendData::Delete();
  switch (reply->resultCode) {
    case ResultCode::REQUEST_ALREADY_APPLIED:
      Tell(Format(GameString::PendingAreaClearCountedEarlierMessage, pending->AreaName));
      break;
    case ResultCode::REQUEST_TOO_OLD: Tell(Format(GameString::PendingAreaClearTooOldMessage, pending->AreaName)); break;
    default: Tell(Format(GameString::PendingAreaClearNotCountedMessage, pending->AreaName));
  }
  return true;
}

void PendingAreaClearRecovery::Tell(std::string words) {
  PendingAreaClear::Drop();
  TellWhatStands(words, {shared_from_this(), [this] {
                           if (!isAppliedNow) return OnComplete.CallOnce();
                           // What the copy credited is read again by the next login.
                           ErrorUi::Get().Transition(ErrorTransition::ToTitle);
                         }});
}

}  // namespace Vantle
