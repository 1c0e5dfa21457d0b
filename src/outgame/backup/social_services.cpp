/*
 * Keeps a backup key in the player's cloud storage and takes an account over with it.
 * RunSocialService raises a mask and calls Start, which signs in through SocialAuthenticateManager
 * and goes on to OnSignedIn. There the backup requests a key and writes it, while the restore
 * reads it and passes it to SetBackupUserService. Both report through OnComplete, with a message
 * for the alert, and the mask comes down afterwards.
 */
#include "outgame/backup/social_services.h"

#include "assets/sound/sound_play_manager.h"
#include "base/clock.h"
#include "base/crypto.h"
#include "core/application/application_status.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "core/texts/backup.h"
#include "engine/layout/binder.h"
#include "engine/scene/time.h"
#include "net/requests/player_requests.h"
#include "outgame/backup/games_service.h"
#include "outgame/backup/social_utility.h"
#include "services/account/set_backup_user_service.h"
#include "services/request_then.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/popups/alert_popup.h"

namespace Vantle {
namespace {

// Backup and restore have to share this name, or the restore would look for a file that was never
// written.
constexpr const char* CloudFileName = "BackupKey";
constexpr int CloudBackupType = 2;

}  // namespace

VANTLE_COMPONENT(SocialAuthenticateManager)

void SocialAuthenticateManager::Auth() {
  // Stopped in OnCompleteAuth, which AwaitSignIn reaches after a success and after a timeout
  // alike.
  LoadingAnimationManager::Instance()->PlayLoadingAnimation();
  StartRoutine(AwaitSignIn());
}

Routine SocialAuthenticateManager::AwaitSignIn() {
  if (!SocialUtility::Authenticated()) {
    SocialUtility::Auth();
    const double deadline = Time::RealNow() + timeOut;
    // A refusal may never reach a callback, so the state is polled once a frame until the
    // deadline. A player already signed in skips the wait altogether.
    do {
      co_await NextFrame();
    } while (!SocialUtility::Authenticated() && Time::RealNow() < deadline);
  }
  // Asked once more after the loop, so a sign-in seen on the very frame of the deadline still
  // counts.
  OnCompleteAuth(SocialUtility::Authenticated());
}

void SocialAuthenticateManager::OnCompleteAuth(bool success) {
  // An unreadable file is left for the restore to replace, not overwritten for this flag.
  if (const auto user = LocalStorage::LoadFromFile<UserLocalData>()) {
    // A timeout counts as a rejection too, and the next successful sign-in clears the flag.
    user->isRejected = !success;
    LocalStorage::SaveToFile(user);
  }
  LoadingAnimationManager::Instance()->StopLoadingAnimation();
  // Comes last because the handler goes on to the next request or an alert; the flag and the
  // animation are settled by then.
  OnCompleteHandler.CallOnce(success);
}

bool SocialAuthenticateManager::IsRejected() {
  const auto user = LocalStorage::LoadFromFile<UserLocalData>();
  // Without a readable file the answer is no.
  return user && user->isRejected;
}

void SaveToCloudService::Save(const std::string& fileName, const std::string& backupKey) const {
  GamesService& cloud = GamesService::Current();
  // Answers even when nothing can be written, so that the caller's mask does not stay up.
  if (fileName.empty() || !cloud.IsAuthenticated()) return OnCompleteHandler(false);
  cloud.WriteSavedGame(Crypto::ToBase64(fileName), "Saved Game at " + DateTime::Now().ToString(), backupKey,
                       OnCompleteHandler);
}

void LoadFromCloudService::Load(const std::string& fileName) const {
  GamesService& cloud = GamesService::Current();
  if (fileName.empty() || !cloud.IsAuthenticated()) return OnCompleteHandler(false, "");
  // The handler is copied into the callback because this object is a local of its caller and may
  // be gone when the answer comes.
  cloud.ReadSavedGame(Crypto::ToBase64(fileName),
                      [complete = OnCompleteHandler](const std::optional<std::string>& content) {
                        // Missing content arrives as false with an empty key, so the flag has to
                        // be checked before the key is used.
                        complete(content.has_value(), content.value_or(""));
                      });
}

void SocialServiceBase::Start() {
  const auto signIn = SocialAuthenticateManager::GetInstance();
  // Set before Auth, as a player who is already signed in is answered without a wait.
  signIn->OnCompleteHandler = {this, [this](bool success) {
                                 success ? OnSignedIn() : OnComplete(false, GameString::PlatformAuthenticationFaild);
                               }};
  signIn->Auth();
}

void SocialBackupService::OnSignedIn() {
  RequestFor<GenerateBackupKeyRequest>(this, NothingToTakeIn, [this](const auto& reply) {
    SaveBackupKey(reply.backupKey);
  })->Send(CloudBackupType);
}

void SocialBackupService::SaveBackupKey(const std::string& key) {
  // Refused before the upload, so an empty key cannot replace a usable one saved earlier.
  if (key.empty()) return OnComplete(false, GameString::BackupKeyGenerateFaild);
  SaveToCloudService save;
  save.OnCompleteHandler = {this, [this](bool success) {
                              OnComplete(success,
                                         success ? GameString::PlatformSaveSuccess : GameString::PlatformSaveFaild);
                            }};
  save.Save(CloudFileName, key);
}

void SocialRestoreService::OnSignedIn() {
  LoadFromCloudService load;
  load.OnCompleteHandler = {this, [this](bool success, const std::string& key) {
                              // Once logged in, the take-over would send nothing and never answer.
                              success && !ApplicationStatus::IsLoginComplete()
                                  ? RestoreUserData(key)
                                  : OnComplete(false, GameString::PlatformLoadFaild);
                            }};
  load.Load(CloudFileName);
}

void SocialRestoreService::RestoreUserData(const std::string& key) {
  const auto takeOver = std::make_shared<SetBackupUserService>();
  takeOver->OnCompleteHandler = {
      this, [this](bool success) {
        OnComplete(success, success ? GameString::TakeOverSuccessMessage : GameString::BackupKeyInvalidKeyMessage);
      }};
  takeOver->Set(key);
}

void RunSocialService(SocialServiceBase& service, const Ref<UIMask>& mask) {
  SoundPlayManager::PlaySEClickEnter1Button();
  // Raised before Start, which may finish at once: the other way round, HideAll would run first
  // and the mask would stay.
  mask->ShowClear();
  service.OnCompleteHandler = {mask, [](bool, const std::string& message) {
                                 if (!message.empty()) AlertPopup::Open(message);
                                 // The manager is looked up when the answer comes, and may no
                                 // longer exist by then.
                                 if (const auto masks = UIMaskManager::GetInstance()) masks->HideAll();
                               }};
  service.Start();
}

}  // namespace Vantle
