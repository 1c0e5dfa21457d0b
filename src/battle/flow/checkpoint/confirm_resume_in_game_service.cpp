/*
 * Settles unfinished requests with the server, then whether the stored battle goes on. Start,
 * RecoverAreaStart and Ask run in that order, the later two each called by the OnComplete of the
 * recovery before. The answer leaves through this service's own OnComplete, from Resume or
 * Discard.
 */
#include "battle/flow/checkpoint/confirm_resume_in_game_service.h"

#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/outcome/pending_area_clear.h"
#include "battle/flow/start/pending_area_start.h"
#include "core/texts/battle.h"
#include "domain/player/player.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/confirm_popup.h"

namespace Vantle {

void ConfirmResumeInGameService::Start() {
  const auto recovery = std::make_shared<PendingAreaClearRecovery>();
  recovery->OnComplete.Add(shared_from_this(), &ConfirmResumeInGameService::RecoverAreaStart);
  recovery->Start();
}

void ConfirmResumeInGameService::RecoverAreaStart() {
  const auto recovery = std::make_shared<PendingAreaStartRecovery>();
  recovery->OnComplete.Add(shared_from_this(), &ConfirmResumeInGameService::Ask);
  recovery->Start();
}

void ConfirmResumeInGameService::Ask() {
  const auto player = NotNull(PlayerRepository::Player(), "the player");
  // Before the registration has ended, a checkpoint is discarded without a question. The flag has
  // to be read here, ahead of its reset below.
  const Result result = player->RegistrationEndFlag ? Classify(player->DeleteIngameSessionFlag) : Result::NotFound;
  player->ResetDeleteIngameSessionFlag();

  if (result == Result::Exist) {
    AskToResume();
  } else if (result == Result::NotFound) {
    Discard();
  } else {
    // Delete and LoadFailed both come here: the player is told first, and the checkpoint goes when
    // the popup calls back.
    AlertPopup::GetInstance()->IsCallbackAfterClose = true;
    AlertPopup::Open(GameString::DeleteInGameResume, {shared_from_this(), &ConfirmResumeInGameService::Discard});
  }
}

ConfirmResumeInGameService::Result ConfirmResumeInGameService::Classify(bool serverWantsItDeleted) {
  // Looked for first, so that a delete flag with no checkpoint gives NotFound and no alert.
  if (!InGameSuspendData::Exists()) return Result::NotFound;
  if (serverWantsItDeleted) return Result::Delete;
  // The loaded data is dropped; loading here only shows that it can be read and is whole.
  return InGameSuspendData::Load() ? Result::Exist : Result::LoadFailed;
}

void ConfirmResumeInGameService::AskToResume() {
  ConfirmPopup::Open(GameString::ConfirmInGameResume, {shared_from_this(), &ConfirmResumeInGameService::Resume},
                     {shared_from_this(), &ConfirmResumeInGameService::AskToDiscard});
}

// Declining here returns to the first question, so a checkpoint that could be resumed is deleted
// only after a no there and a yes here.
void ConfirmResumeInGameService::AskToDiscard() {
  ConfirmPopup::GetInstance()->IsYesCallbackAfterClose = true;
  ConfirmPopup::Open(GameString::LastConfirmInGameResume, {shared_from_this(), &ConfirmResumeInGameService::Discard},
                     {shared_from_this(), &ConfirmResumeInGameService::AskToResume});
}

void ConfirmResumeInGameService::Resume() { OnComplete.CallOnce(true); }

void ConfirmResumeInGameService::Discard() {
  // Deleted before the answer goes out, so that the receiver of false does not find the old
  // checkpoint.
  InGameSuspendData::Delete();
  OnComplete.CallOnce(false);
}

}  // namespace Vantle
