/*
 * Registers a password for the account's move, shows the ID issued for it and copies either to the
 * clipboard. Show fills the page from the stored BackUpData; a confirmed registration sends the
 * field's text, and its reply refreshes the page through the same ShowCredentials before it is
 * stored. The cloud backup runs apart from this, through SocialBackupService, and touches neither
 * the fields nor the stored record.
 */
#include "outgame/backup/backup_screen.h"

#include "assets/sound/sound_play_manager.h"
#include "core/scene/clip_board.h"
#include "core/storage/back_up_data.h"
#include "core/storage/local_storage.h"
#include "core/texts/backup.h"
#include "core/texts/page_titles.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"
#include "net/requests/player_requests.h"
#include "outgame/backup/social_services.h"
#include "services/request_then.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/confirm_popup.h"
#include "ui/widgets/image_button.h"

namespace Vantle {
namespace {

// Sent with the password when asking for a key; the cloud backup sends type 2 and no password.
constexpr int PasswordBackupType = 1;

// Before a password is registered there is no ID: the clipboard is left alone and the player is told why.
void CopyAndTell(const std::string& text, const char* message, const char* emptyMessage) {
  SoundPlayManager::PlaySEClickEnter1Button();
  if (text.empty()) return AlertPopup::Open(emptyMessage);
  ClipBoard::SetString(text);
  AlertPopup::Open(message);
}

}  // namespace

VANTLE_COMPONENT(BackupPasswordInputField)
VANTLE_COMPONENT(BackupIdInputField)
VANTLE_COMPONENT(BackupScene)
VANTLE_COMPONENT(BackupScreen)

void GenerateBackupKeyService::Generate(int backupType, const std::string& password) {
  RequestFor<GenerateBackupKeyRequest>(this, NothingToTakeIn, [this, password](const auto& reply) {
    // The password is captured here because only the key is taken from the reply, while the screen
    // needs the pair.
    OnCompleteHandler({reply.backupKey, password});
  })->Send(backupType, password);
}

void BackupPasswordInputField::Bind(Binder& bind) {
  CustomInputFIeldBase::Bind(bind);
  BIND_FIELDS(Button);
  // A layout may leave the label out, so each use of labelText checks it first, while Button is
  // used unchecked.
  BIND_OPTIONAL(labelText);
}

void BackupPasswordInputField::OnStart() {
  // Read before a callback can turn the label white: the colour set by the layout is the dimmed
  // one that OnError restores. The callbacks are also in place before Initialize.
  if (labelText) disabledColor = labelText->Color;
  OnValidationSuccessHandler = {this, &BackupPasswordInputField::OnSuccess};
  OnValidationErrorHandler = {this, &BackupPasswordInputField::OnError};
  Initialize();
}

void BackupPasswordInputField::OnSuccess() {
  if (labelText) labelText->Color = Color::FromHex(0xffffff);
  Button->SetDisabled(false);
}

void BackupPasswordInputField::OnError() {
  if (labelText) labelText->Color = disabledColor;
  Button->SetDisabled(true);
}

void BackupScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(idText, idHint, upperFrameMessage, centerMessage, Notes, registerLabel, passwordInputField);
  BIND_ACTIONS(OnGenerateButtonClick, OnBackupIDCopyButtonClick, OnPasswordCopyButtonClick, OnBackupButtonClick);
}

void BackupScreen::Initialize() {
  upperFrameMessage->Text = GameString::BackupUpperFrameMessage;
  centerMessage->Text = GameString::BackupCenterMessage;
  Notes->Text = GameString::BackupNotes;
  HeaderTitle = GameString::SubHeaderBackup;
}

void BackupScreen::Show() {
  ScreenBase::Show();
  const auto stored = LocalStorage::LoadFromFile<BackUpData>();
  ShowCredentials(stored->id, stored->password);
  ShowSubHeaer();
  ShowFooter();
}

void BackupScreen::ShowFooter() { HomeFooter::Instance()->Open<BackupScene>(); }

void BackupScreen::ShowCredentials(const std::string& id, const std::string& password) {
  idText->Text = id;
  idHint->Text = GameString::BackupKeyNotIssuedHint;
  idHint->SetActive(id.empty());
  passwordInputField->SetText(password);
  // Follows the registered password, not what is typed afterwards, so the button's label and the
  // messages stay right while the player edits the field.
  hasPassword = !password.empty();
  registerLabel->Text = hasPassword ? GameString::DataBackupReSubmitButtonText : GameString::DataBackupSubmitButtonText;
}

void BackupScreen::OnGenerateButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  ConfirmPopup::Open(
      hasPassword ? GameString::BackupPasswordReregisterMessage : GameString::BackupPasswordRegisterMessage,
      {this, &BackupScreen::CreateBuckupId});
}

void BackupScreen::CreateBuckupId() {
  const auto service = std::make_shared<GenerateBackupKeyService>();
  // Set before Generate, since the reply calls it.
  service->OnCompleteHandler = {this, &BackupScreen::OnCreateBackupId};
  // The text is taken when the player confirms, not when the popup opens.
  service->Generate(PasswordBackupType, passwordInputField->Text());
}

void BackupScreen::OnCreateBackupId(const GenerateBackupKeyResultPayload& payload) {
  // The payload holds the password that was sent, so the field shows the registered one even if
  // its text changed during the request.
  ShowCredentials(payload.BackupKey, payload.Password);
  AlertPopup::Open(GameString::BackupKeyGenerateCompleteMessage);
  // Stored only once the key has arrived, so the ID and password that the next Show reads belong
  // together.
  BackUpData record;
  record.id = payload.BackupKey;
  record.password = payload.Password;
  LocalStorage::SaveToFile(record);
}

void BackupScreen::OnBackupIDCopyButtonClick() {
  CopyAndTell(idText->Text, GameString::BackupKeyCopyMessage, GameString::BackupKeyCopyNothingMessage);
}

// An empty field with a password registered was emptied by the player: it is not that there is none.
void BackupScreen::OnPasswordCopyButtonClick() {
  CopyAndTell(
      passwordInputField->Text(), GameString::BackupPasswordCopyMessage,
      hasPassword ? GameString::BackupPasswordCopyEmptyFieldMessage : GameString::BackupPasswordCopyNothingMessage);
}

void BackupScreen::OnBackupButtonClick() {
  // This temporary pointer is released when the statement ends, with the service already started;
  // after that the service lives only as long as something else holds it.
  RunSocialService(*std::make_shared<SocialBackupService>(), UIMaskManager::GetInstance()->UISubFrontMask);
}

}  // namespace Vantle
