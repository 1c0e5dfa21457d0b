/*
 * Exchanges a backup key, and a password if there is one, for the key of another account and
 * writes that to the user file. Set starts a chain of three requests: domain, game settings,
 * backup user. The last reply goes through SwitchAccount first, which decides isGranted, and then
 * to OnCompleteHandler, which reports it.
 */
#include "services/account/set_backup_user_service.h"

#include "base/log.h"
#include "base/require.h"
#include "core/application/application_status.h"
#include "core/application/os_type.h"
#include "core/storage/back_up_data.h"
#include "core/storage/in_game_suspend_data_file.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "net/requests/login_requests.h"
#include "net/requests/player_requests.h"

namespace Vantle {

void SetBackupUserService::Set(const std::string& backupKey, const std::optional<std::string>& backupPassword) {
  // After a login nothing is sent, and OnCompleteHandler is not called.
  if (ApplicationStatus::IsLoginComplete()) {
    Log::Info("ログイン済み");
    return;
  }
  // Kept in members because they are sent only with the third request.
  key = backupKey;
  password = backupPassword;
  const auto request = std::make_shared<GetDomainRequest>();
  request->OnSuccess(NothingToTakeIn, {shared_from_this(), &SetBackupUserService::GetGameConfig});
  request->Send();
}

void SetBackupUserService::GetGameConfig() {
  const auto request = std::make_shared<GameConfigRequest>();
  request->OnSuccess(NothingToTakeIn, {shared_from_this(), &SetBackupUserService::GetBackupUser});
  request->Send();
}

void SetBackupUserService::GetBackupUser() {
  const auto request = std::make_shared<GetBackupUserRequest>();
  request->OnSuccess({shared_from_this(), &SetBackupUserService::SwitchAccount},
                     {shared_from_this(), [this] { OnCompleteHandler(isGranted); }});
  getBackupUserRequest = request;
  request->Send(OSType::Get(), key, password);
}

void SetBackupUserService::SwitchAccount() {
  const auto reply = NotNull(getBackupUserRequest.lock())->ResponseDto;
  // A reply without a key must not replace the only key to the present account.
  isGranted = reply->resultCode == ResultCode::SUCCESS && !reply->uuId.empty();
  if (isGranted) {
    // An unreadable file gives way to the account taken over; the save keeps its bytes aside.
    auto userLocalData = LocalStorage::LoadFromFile<UserLocalData>();
    if (!userLocalData) userLocalData = std::make_shared<UserLocalData>();
    userLocalData->uuId = reply->uuId;
    LocalStorage::SaveToFile(userLocalData);
    // These two go only after the new key has been saved. A refused takeover leaves all three
    // files as they were.
    LocalStorage::DeleteFile<InGameSuspendDataFile>();
    LocalStorage::DeleteFile<BackUpData>();
  }
}

}  // namespace Vantle
