// Linking the account to the games service: a take-over key is kept in the player's cloud, and read back elsewhere.
#pragma once

#include "core/scene/mono_singleton_base.h"

namespace Vantle {

class SocialAuthenticateManager : public MonoSingletonBase<SocialAuthenticateManager> {
 public:
  // A refused sign-in is noticed only when its time is up.
  void Auth();
  static bool IsRejected();

  Handler<void(bool)> OnCompleteHandler;

 private:
  static constexpr float timeOut = 60;

  Routine AwaitSignIn();
  void OnCompleteAuth(bool success);
};

struct SaveToCloudService {
  void Save(const std::string& fileName, const std::string& backupKey) const;

  Handler<void(bool)> OnCompleteHandler;
};

struct LoadFromCloudService {
  void Load(const std::string& fileName) const;

  Handler<void(bool, const std::string& backupKey)> OnCompleteHandler;
};

// Signs in, and then runs one chain of steps to exactly one completion.
class SocialServiceBase : public std::enable_shared_from_this<SocialServiceBase> {
 public:
  // A request that failed and that nobody retries frees the service. It then completes without a message, as the
  // player has seen the error's, so that the page can lift its mask.
  virtual ~SocialServiceBase() { OnComplete(false, ""); }
  void Start();

  Handler<void(bool success, const std::string& message)> OnCompleteHandler;

 protected:
  virtual void OnSignedIn() = 0;
  void OnComplete(bool success, const std::string& message) { OnCompleteHandler.CallOnce(success, message); }
};

class SocialBackupService : public SocialServiceBase {
  void OnSignedIn() override;
  void SaveBackupKey(const std::string& key);
};

class SocialRestoreService : public SocialServiceBase {
  void OnSignedIn() override;
  void RestoreUserData(const std::string& key);
};

// For a page's button: blocks touches with `mask` while the service runs, and then tells the player its message.
void RunSocialService(SocialServiceBase& service, const Ref<class UIMask>& mask);

}  // namespace Vantle
