#include "devtools/set_debug_server_service.h"

#include "data/wire/api_credentials.h"
#include "net/requests/login_requests.h"
#include "net/transport/net_util.h"

namespace Vantle {

void SetDebugServerService::Set(std::string settingName_, int osType_, Handler<void()> callback) {
  settingName = std::move(settingName_);
  osType = osType_;
  setServerInfoCallback = std::move(callback);
  getDomainApi = std::make_shared<GetDomainApi>();
  auto self = shared_from_this();
  getDomainApi->Request({}, [self](std::shared_ptr<GetDomainResponseDto>) { self->OnGetDomain(); });
}

// The result code is not looked at: a missing file or name leaves the host empty, and the configuration request
// then fails at the transport.
void SetDebugServerService::OnGetDomain() {
  NetUtil::SetDomain(getDomainApi->ParsedText().Get(settingName).value_or(""));
  GameConfigApi api;
  api.SetSeacretKey(ApiCredentials::AuthSecretKey());
  GameConfigRequestDto request;
  request.osType = osType;
  auto self = shared_from_this();
  api.Request(request,
              [self](std::shared_ptr<GameConfigResponseDto> reply) { self->OnGameConfig(reply->serverSecretKey); });
}

void SetDebugServerService::OnGameConfig(const std::string& serverSecretKey) {
  NetUtil::SetServerSecretKey(serverSecretKey);
  const Handler<void()> callback = std::exchange(setServerInfoCallback, {});
  callback();
}

}  // namespace Vantle
