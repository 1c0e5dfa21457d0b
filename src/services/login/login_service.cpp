/*
 * Runs the login as a chain in which each step's success starts the next: domain, game settings,
 * user key, login, master tables, bundles, resources. RequestThen links the steps that are
 * requests, with an optional take-in that runs before the next step. The one branch is at the user
 * key: a device without one asks the server for it and saves it before logging in. The login's
 * reply waits in loginResponseDto until the master tables have come. Both Login and ReLogin end in
 * Complete.
 */
#include "services/login/login_service.h"

#include "assets/screens/login_resource_services.h"
#include "base/log.h"
#include "base/moments.h"
#include "base/require.h"
#include "core/application/application_setting.h"
#include "core/application/application_status.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "net/requests/get_master_request.h"
#include "net/requests/login_requests.h"
#include "net/transport/exchange_observer.h"
#include "services/login/login_observer.h"
#include "services/login/setup_login_response_service.h"

namespace Vantle {

void LoginService::Login() {
  // Started before the check, because Complete stops the animation on both paths.
  ExchangeObserver::Get().PlayLoadingAnimation();
  if (ApplicationStatus::IsLoginComplete()) {
    Log::Info("ログイン済み");
    Complete();
  } else {
    ReLogin();
  }
}

void LoginService::ReLogin() {
  // The status is taken back first, so a session that was complete counts as not logged in while
  // the steps run again.
  ApplicationStatus::SetLoginWait();
  GetDomain();
}

template <class Request>
std::shared_ptr<Request> LoginService::RequestThen(Step takeIn, Step next) {
  auto request = std::make_shared<Request>();
  // Without a take-in an empty handler goes in its place, and the reply leads straight to the next
  // step.
  request->OnSuccess(takeIn ? Handler<>(shared_from_this(), takeIn) : Handler<>(), {shared_from_this(), next});
  return request;
}

void LoginService::GetDomain() {
  Moments::Note("the login asks for the domain");
  RequestThen<GetDomainRequest>(nullptr, &LoginService::GetGameComfig)->Send();
}

void LoginService::GetGameComfig() {
  Moments::Note("the login asks for the game's settings");
  RequestThen<GameConfigRequest>(nullptr, &LoginService::CheckUUID)->Send();
}

void LoginService::CheckUUID() {
  // An unreadable file must not be taken for a first launch: that would make a new account.
  const std::string uuId = NotNull(LocalStorage::LoadFromFile<UserLocalData>(), "a readable user file")->uuId;
  if (uuId.empty()) {
    CreateUniqueKey();
  } else {
    SendLoginRequest(uuId);
  }
}

void LoginService::CreateUniqueKey() {
  const auto request = RequestThen<CreateUniqueKeyRequest>(&LoginService::SaveUniqueKey, &LoginService::SendSavedKey);
  // SaveUniqueKey and SendSavedKey both read the reply through this pointer, so it is set before
  // the request is sent.
  createUniqueKeyRequest = request;
  request->Send();
}

void LoginService::SaveUniqueKey() {
  const GameConfigResponseDto& config = ApplicationSetting::GameConfigResponseDto();
  // The stored record is loaded and changed, so its other fields survive. This is a take-in, so
  // the new key is on the device before SendSavedKey logs in with it, and a login that fails later
  // does not cost the player the account.
  const auto userLocalData = NotNull(LocalStorage::LoadFromFile<UserLocalData>(), "a readable user file");
  userLocalData->uuId = NotNull(createUniqueKeyRequest.lock())->ResponseDto->uuId;
  userLocalData->appleStoreUri = config.appleStoreUri;
  userLocalData->GooglePlayUri = config.googlePlayUri;
  LocalStorage::SaveToFile(userLocalData);
}

void LoginService::SendSavedKey() { SendLoginRequest(NotNull(createUniqueKeyRequest.lock())->ResponseDto->uuId); }

void LoginService::SendLoginRequest(const std::string& uuId) {
  Moments::Note("the login is sent");
  const auto request = RequestThen<LoginRequest>(nullptr, &LoginService::GetMasterData);
  loginRequest = request;
  request->Send(uuId);
}

void LoginService::GetMasterData() {
  Moments::Note("the login is answered");
  // Holds the reply itself, because loginRequest is weak and the request may be gone when the
  // master tables arrive.
  loginResponseDto = NotNull(loginRequest.lock())->ResponseDto;
  RequestThen<GetMasterRequest>(&LoginService::OnGetMasterSuccess, &LoginService::UpdateAssetBundle)->Send();
}

// The login's take-in: every store is filled from the reply, now that the master tables have come.
void LoginService::OnGetMasterSuccess() { SetupLoginResponseService().Setup(*loginResponseDto); }

void LoginService::UpdateAssetBundle() {
  Moments::Note("the login's reply is set up");
  const auto service = std::make_shared<UpdateAssetBundleService>();
  service->OnCompleteHander.Add(shared_from_this(), &LoginService::LoadAssetBundle);
  service->Update();
}

void LoginService::LoadAssetBundle() {
  Moments::Note("the bundles are up to date");
  const auto service = std::make_shared<LoginLoadResourceService>();
  service->OnCompleteHander = {shared_from_this(), &LoginService::Complete};
  service->Load();
}

void LoginService::Complete() {
  Moments::Note("the login's resources are loaded");
  LoginObserver::Get().InitializeCommonHeader();
  ExchangeObserver::Get().StopLoadingAnimation();
  // Set before OnSuccessHandler is called, so whoever is told of the success already finds the
  // login complete.
  ApplicationStatus::SetLoginComplete();
  OnSuccessHandler();
}

}  // namespace Vantle
