#include "net/endpoints/base_client.h"

#include "base/clock.h"
#include "base/log.h"
#include "data/wire/api_credentials.h"
#include "net/transport/api_manager.h"
#include "net/transport/net_util.h"

namespace Vantle {
namespace {

ApiHeaderDto CreateApiHeader(const std::string& nonce) {
  ApiHeaderDto header;
  header.AppId = ApiCredentials::AppId();
  header.AuthNonce = nonce.empty() ? NetUtil::GetNonce() : nonce;
  header.AuthTimestamp = ToText(Clock::UnixMilliseconds());
  header.AuthToken = NetUtil::GetAuthToken();
  return header;
}

}  // namespace

void BaseClient::_SendPost(std::string_view apiUrl, const std::string& requestData,
                           const Handler<void(const OriginalResponseDto&)>& callback) {
  const std::string url = NetUtil::GetApiRequestUrl(apiUrl);
  if (!apiHeaderDto) apiHeaderDto = CreateApiHeader(_nonce);
  const std::string signature = ApiSignature::Create(*apiHeaderDto, requestData, url, _GetSeacretKey());
  apiHeaderDto->Authorization = ApiSignature::FormatAuthorization(*apiHeaderDto, signature);
  Log::Info("send!!");
  ApiManager::GetInstance()->SendPost(url, requestData, *apiHeaderDto, callback);
}

const std::string& BaseClient::_GetSeacretKey() {
  if (_seacretKey.empty()) {
    _seacretKey = ApiSignature::DeriveSecret(ApiCredentials::AuthSecretKey(), NetUtil::ServerSecretKey());
  }
  return _seacretKey;
}

bool BaseClient::TryReadJson(std::string_view text, const Slot& target) {
  try {
    ReadJson(text, target);
    return true;
  } catch (const DecodeError& error) {
    Log::Warning("The reply cannot be read: {0}", error.what());
    return false;
  }
}

}  // namespace Vantle
