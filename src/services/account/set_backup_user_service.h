// Takes an account over: from then on this device logs in with that account's key. Works only before the login.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/handler.h"

namespace Vantle {

class GetBackupUserRequest;

class SetBackupUserService : public std::enable_shared_from_this<SetBackupUserService> {
 public:
  // A key from the cloud save has no password.
  void Set(const std::string& backupKey, const std::optional<std::string>& backupPassword = std::nullopt);

  // Told whether it succeeded. Not called for a failure that ends in an error popup.
  Handler<void(bool)> OnCompleteHandler;

 private:
  void GetGameConfig();
  void GetBackupUser();
  // The take-in: the user file names the account taken over.
  void SwitchAccount();

  std::string key;
  std::optional<std::string> password;
  std::weak_ptr<GetBackupUserRequest> getBackupUserRequest;
  bool isGranted = false;
};

}  // namespace Vantle
