#include "battle/flow/start/pending_area_start.h"

#include <exception>

#include "base/files.h"
#include "base/log.h"
#include "base/require.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/start/battle_setup.h"
#include "core/storage/local_storage.h"
#include "core/texts/battle.h"
#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "net/errors/result_code_error_action_execute_service.h"
#include "net/requests/mission_requests.h"

namespace Vantle {

void PendingAreaStartRecovery::Start() {
  pending = PendingAreaStart::Load();
  const auto player = PlayerRepository::Player();
  // A battle already kept, or one that the server asked to discard, needs nothing from the note.
  if (!pending || !player || !player->RegistrationEndFlag || pending->UserId != player->Id ||
      player->DeleteIngameSessionFlag || InGameSuspendData::Exists()) {
    return Finish();
  }
  Log::Info("Asking again for the battle of area {0}", pending->Area->AreaId);
  switch (pending->Area->Type) {
    case MissionType::Nomal: return Send<AreaStartRequest>(*pending);
    case MissionType::Event: return Send<EventAreaStartRequest>(*pending);
    case MissionType::Elite: return Send<EliteAreaStartRequest>(*pending);
  }
  Finish();
}

template <class Request>
void PendingAreaStartRecovery::Send(const PendingAreaStart& note) {
  auto sent = std::make_shared<Request>();
  sent->Api.UseNonce(note.Nonce, note.Stamp);
  // The take-in builds the battle and writes its first checkpoint, which the title then offers to resume.
  sent->OnSuccess({shared_from_this(), [this, reply = sent.get()] { TakeIn(Deref(reply->ResponseDto)); }},
                  {shared_from_this(), &PendingAreaStartRecovery::Finish});
  sent->OnErrorHandler.Add(shared_from_this(), &PendingAreaStartRecovery::OnRefused);
  request = sent;
  sent->Send(note.Area->AreaId, note.SetNumber, note.Support ? note.Support->UserId : 0);
}

// The server holds the battle and has spent its action points: a battle that cannot be built here is one that the
// player is told of, not one that is dropped.
void PendingAreaStartRecovery::TakeIn(const AreaStartResult& reply) {
  const auto organization = OrganizationInformationRepository().Find(pending->SetNumber);
  if (!organization) {
    Log::Warning("The team {0} of the pending area start is gone", pending->SetNumber);
    lost = GameString::PendingAreaStartLostMessage;
    return;
  }
  try {
    if (pending->Mission) SelectMissionInformationRepository().SetSelectMission(pending->Mission);
    const auto session = std::make_shared<BattleSession>();
    BattleSetup(*session).Build(reply, pending->Area, *organization, pending->Support);
    InGameSuspendData::EndRunningBattle(*session);
  } catch (const std::exception& error) {
    Log::Warning("The battle of the pending area start could not be set up: {0}", error.what());
    InGameSuspendData::Delete();  // Whatever of it was written is no battle to resume.
    lost = GameString::PendingAreaStartLostMessage;
  }
}

// The server's refusal means that it opened no battle now: there is nothing to come back to, unless it did open one
// before, or can no longer tell. A failed exchange goes to the common actions, which offer to ask again.
bool PendingAreaStartRecovery::OnRefused() {
  const auto sent = request.lock();
  const CommonResponseDto* reply = sent ? sent->LastResponse() : nullptr;
  if (reply && MayHaveBeenApplied(CauseOfReply(*reply))) return false;
  const int code = reply ? reply->resultCode : 0;
  Log::Warning("The pending area start is refused with {0}", code);
  // A battle that it opened and that has ended since is no longer open to come back to.
  if (code == ResultCode::REQUEST_ALREADY_APPLIED) lost = GameString::PendingAreaStartEndedMessage;
  if (code == ResultCode::REQUEST_TOO_OLD) lost = GameString::PendingAreaStartTooOldMessage;
  Finish();
  return true;
}

void PendingAreaStartRecovery::Finish() {
  PendingAreaStart::Drop();
  if (!lost) return OnComplete.CallOnce();
  TellWhatStands(lost, {shared_from_this(), [this] { OnComplete.CallOnce(); }});
}

}  // namespace Vantle
