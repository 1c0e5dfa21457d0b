/*
 * Signs a request and hands it to ApiManager, then judges the text that comes back. The header is
 * built at the first send and kept in the object, while the signature is worked out anew at each
 * send. On the way back, TryReadJson turns text into a record and IsWhole decides whether a
 * reported success can be taken in.
 */
#include "net/endpoints/base_client.h"

#include <new>

#include "base/allocation_faults.h"
#include "base/clock.h"
#include "base/log.h"
#include "data/wire/api_credentials.h"
#include "net/transport/api_manager.h"
#include "net/transport/net_util.h"

namespace Vantle {
namespace {

ApiHeaderDto CreateApiHeader(const std::string& nonce, const std::string& stamp) {
  ApiHeaderDto header;
  header.AppId = ApiCredentials::AppId();
  header.AuthNonce = nonce.empty() ? NetUtil::GetNonce() : nonce;
  header.AuthTimestamp = stamp.empty() ? ToText(Clock::UnixMilliseconds()) : stamp;
  header.AuthToken = NetUtil::GetAuthToken();
  return header;
}

}  // namespace

void BaseClient::_SendPost(std::string_view apiUrl, const std::string& requestData,
                           const ApiManager::Callback& callback) {
  const std::string url = NetUtil::GetApiRequestUrl(apiUrl);
  // A second send through the same object finds the header filled and keeps its nonce and
  // timestamp; a fresh header here would make a retry look like a new request.
  if (!apiHeaderDto) apiHeaderDto = CreateApiHeader(_nonce, _stamp);
  const std::string signature = ApiSignature::Create(*apiHeaderDto, requestData, url, _GetSeacretKey());
  apiHeaderDto->Authorization = ApiSignature::FormatAuthorization(*apiHeaderDto, signature);
  Log::Info("send!!");
  ApiManager::GetInstance()->SendPost(url, requestData, *apiHeaderDto, callback);
}

const std::string& BaseClient::_GetSeacretKey() {
  // A key given through SetSeacretKey is used as it is; otherwise one is derived once and kept for
  // later sends.
  if (_seacretKey.empty()) {
    _seacretKey = ApiSignature::DeriveSecret(ApiCredentials::AuthSecretKey(), NetUtil::ServerSecretKey());
  }
  return _seacretKey;
}

std::optional<std::vector<std::string>> BaseClient::TryReadJson(std::string_view apiUrl, std::string_view text,
                                                                const Slot& target, const MemberDemands& demands,
                                                                FailureCause& cause) {
  try {
    const AllocationFaults::WayIn wayIn(AllocationFaults::Step::Decoding, apiUrl);
    return ReadJsonNotingAbsent(text, target, demands);
  } catch (const DecodeError& error) {
    // Only these two exceptions become a cause and an empty result; another type passes on to the
    // caller.
    Log::Warning("The reply cannot be read: {0}", error.what());
    cause = FailureCause::Damaged;
  } catch (const std::bad_alloc&) {
    Log::Warning("No memory to read the reply of {0} bytes", text.size());
    cause = FailureCause::OutOfMemory;
  }
  return std::nullopt;
}

// A refusal holds nothing but its code, so only a success is held to its record.
bool BaseClient::IsWhole(std::string_view apiUrl, const CommonResponseDto& reply,
                         const std::vector<std::string>& absent) {
  // A refusal passes even with members absent, since its code is all the caller needs.
  if (reply.resultCode != ResultCode::SUCCESS || absent.empty()) return true;
  std::string names;
  for (const std::string& name : absent) names += (names.empty() ? "" : ", ") + name;
  Log::Warning("The reply to {0} reports success without {1}", apiUrl, names);
  return false;
}

}  // namespace Vantle
