/*
 * Asks for a take-over key and password, sends them, and reports the outcome on the title page.
 * The popup checks that both fields are filled, remembers them in a store that outlives the popup,
 * and then runs the caller's callback. The caller reads the fields and starts the service, whose
 * single result goes to the renderer. The stored pair fills empty fields at the next opening and
 * is wiped once a take-over succeeds.
 */
#include "outgame/title/take_over.h"

#include "base/static_store.h"
#include "core/texts/backup.h"
#include "domain/backup/backup_payloads.h"
#include "engine/layout/binder.h"
#include "engine/widgets/text_field.h"
#include "services/account/set_backup_user_service.h"
#include "ui/framework/popup_base.h"
#include "ui/popups/alert_popup.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

namespace {

// What the player last sent, for a form that the title page has built again since: a refusal of the password sends
// the player back to the title, and the fields must not have to be typed anew. Held in memory only.
struct TypedCredentials {
  std::string BackupKey;
  std::string BackupPassword;
};
StaticStore<TypedCredentials> typed;

// Text already in the field wins over the stored text, and an empty stored text leaves the field
// untouched.
void FillIfEmpty(TextField& field, const std::string& text) {
  if (field.Text().empty() && !text.empty()) field.SetText(text);
}

}  // namespace

VANTLE_COMPONENT(BackupKeyInputPopup)
VANTLE_COMPONENT(TakeOverResultPayloadRenderer)

void BackupKeyInputPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(backupKey, backupPassword);
  BIND_ACTIONS(OnYesButtonClick, OnCloseButtonClick);
}

void BackupKeyInputPopup::Open(Handler<void()> yes, Handler<void()> no) {
  const auto popup = GetInstance();
  if (yes) popup->OnYesButtonClickHandler = std::move(yes);
  if (no) popup->OnNoButtonClickHandler = std::move(no);
  FillIfEmpty(*popup->backupKey, typed->BackupKey);
  FillIfEmpty(*popup->backupPassword, typed->BackupPassword);
  popup->Show();
}

std::string BackupKeyInputPopup::BackupKey() { return GetInstance()->backupKey->Text(); }
std::string BackupKeyInputPopup::BackupPassword() { return GetInstance()->backupPassword->Text(); }

void BackupKeyInputPopup::OnYesButtonClick() {
  OnEnter1();
  // The key is checked first, so with both fields empty only its message appears. Either return
  // leaves the popup open with its callbacks in place for another try.
  if (backupKey->Text().empty()) return AlertPopup::Open(GameString::BackupKeyInvalidKeyMessage);
  if (backupPassword->Text().empty()) return AlertPopup::Open(GameString::BackupKeyInvalidPasswordMessage);
  *typed = {backupKey->Text(), backupPassword->Text()};
  CloseWith(OnYesButtonClickHandler);
}

void BackupKeyInputPopup::OnCloseButtonClick() {
  OnCancel();
  CloseWith(OnNoButtonClickHandler);
}

void BackupKeyInputPopup::CloseWith(Handler<void()>& callback) {
  // The popup is hidden before the callback runs, so whatever the callback opens does not compete
  // with it. Either answer then drops both callbacks, so the one not chosen cannot fire at a later
  // opening.
  Hide();
  callback.CallOnce();
  OnYesButtonClickHandler.Clear();
  OnNoButtonClickHandler.Clear();
}

void TakeOverService::TakeOver(const std::string& backupKey, const std::string& backupPassword) {
  const auto service = std::make_shared<SetBackupUserService>();
  service->OnCompleteHandler.Add(this, &TakeOverService::OnCompleteSetBackupUser);
  service->Set(backupKey, backupPassword);
}

void TakeOverService::OnCompleteSetBackupUser(bool success) {
  // A failure keeps the pair, so that a rebuilt form can be filled from it.
  if (success) *typed = {};
  OnCompleteHandler.CallOnce(TakeOverResultPayload{
      success, success ? GameString::TakeOverSuccessMessage : GameString::BackupKeyInvalidKeyMessage});
}

void TakeOverResultPayloadRenderer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(takeOverButton);
}

void TakeOverResultPayloadRenderer::Render(const TakeOverResultPayload& payload) {
  // Success turns the button off against a second take-over; a failure leaves it usable for
  // another try.
  takeOverButton->SetDisabled(payload.IsSuccess);
  AlertPopup::Open(payload.Message);
}

}  // namespace Vantle
