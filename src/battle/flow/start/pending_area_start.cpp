#include "battle/flow/start/pending_area_start.h"

#include <exception>

#include "base/files.h"
#include "base/log.h"
#include "base/require.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/start/battle_setup.h"
#include "core/storage/local_storage.h"
#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "net/errors/result_code_error_action_execute_service.h"
#include "net/requests/mission_requests.h"

namespace Vantle {

void PendingAreaStart::Keep(const PendingAreaStart& pending) {
  try {
    LocalStorage::SaveToFile(pending);
  } catch (const FileError& error) {
    Log::Warning("The area start is sent without its note: {0}", error.what());
  }
}

std::shared_ptr<PendingAreaStart> PendingAreaStart::Load() {
  if (!LocalStorage::ExistsFile<PendingAreaStart>()) return nullptr;  // Reading would create an empty one.
  try {
    auto pending = LocalStorage::LoadFromFile<PendingAreaStart>();
    return pending && pending->Area && !pending->Nonce.empty() ? pending : nullptr;
  } catch (const std::exception& error) {
    Log::Warning("The note of a pending area start cannot be read: {0}", error.what());
    return nullptr;
  }
}

void PendingAreaStart::Drop() {
  try {
    LocalStorage::DeleteFile<PendingAreaStart>();
  } catch (const FileError& error) {
    Log::Warning("The note of an area start stays: {0}", error.what());
  }
}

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
  sent->Api.UseNonce(note.Nonce);
  // The take-in builds the battle and writes its first checkpoint, which the title then offers to resume.
  sent->OnSuccess({shared_from_this(),
                   [this, reply = sent.get()] {
                     const auto organization = OrganizationInformationRepository().Find(pending->SetNumber);
                     if (!organization || !reply->ResponseDto) return;
                     try {
                       if (pending->Mission) SelectMissionInformationRepository().SetSelectMission(pending->Mission);
                       const auto session = std::make_shared<BattleSession>();
                       BattleSetup(*session).Build(*reply->ResponseDto, pending->Area, *organization, pending->Support);
                       InGameSuspendData::EndRunningBattle(*session);
                     } catch (const std::exception& error) {
                       Log::Error("The battle of the pending area start could not be set up: {0}", error.what());
                     }
                   }},
                  {shared_from_this(), &PendingAreaStartRecovery::Finish});
  sent->OnErrorHandler.Add(shared_from_this(), &PendingAreaStartRecovery::OnRefused);
  request = sent;
  sent->Send(note.Area->AreaId, note.SetNumber, note.Support ? note.Support->UserId : 0);
}

// The server's refusal means that it opened no battle: there is nothing to come back to. A failed exchange goes to
// the common actions, which offer to ask again.
bool PendingAreaStartRecovery::OnRefused() {
  const auto sent = request.lock();
  const CommonResponseDto* reply = sent ? sent->LastResponse() : nullptr;
  if (reply && MayHaveBeenApplied(CauseOfReply(*reply))) return false;
  Log::Warning("The pending area start is refused with {0}", reply ? reply->resultCode : 0);
  Finish();
  return true;
}

void PendingAreaStartRecovery::Finish() {
  PendingAreaStart::Drop();
  OnComplete.CallOnce();
}

}  // namespace Vantle
