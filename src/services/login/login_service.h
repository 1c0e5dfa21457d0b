// Brings the client from nothing to a session with every store filled. Each step starts when the one before has
// succeeded; a failed one waits behind its error popup, and a retry carries on from there.
#pragma once

#include <memory>
#include <string>

#include "base/handler.h"

namespace Vantle {

class CreateUniqueKeyRequest;
class LoginRequest;
struct LoginResponseDto;

class LoginService : public std::enable_shared_from_this<LoginService> {
 public:
  // Shows the loading indicator meanwhile. Completes at once if the player is already logged in.
  void Login();
  // Always runs every step. It stops the loading indicator at the end, but does not start it.
  void ReLogin();

  // Stays set after the call.
  Handler<> OnSuccessHandler;

 private:
  using Step = void (LoginService::*)();
  // A request whose reply is taken in by `takeIn` (none when null), after which `next` goes on.
  template <class Request>
  std::shared_ptr<Request> RequestThen(Step takeIn, Step next);

  void GetDomain();
  void GetGameComfig();
  void CheckUUID();
  void CreateUniqueKey();
  void SaveUniqueKey();
  void SendSavedKey();
  void SendLoginRequest(const std::string& uuId);
  void GetMasterData();
  void OnGetMasterSuccess();
  void UpdateAssetBundle();
  void LoadAssetBundle();
  void Complete();

  std::weak_ptr<CreateUniqueKeyRequest> createUniqueKeyRequest;
  std::weak_ptr<LoginRequest> loginRequest;
  // Kept until the master tables have come, since its rows mean nothing without them.
  std::shared_ptr<const LoginResponseDto> loginResponseDto;
};

}  // namespace Vantle
