// A minimal client of the stand-in server's API, in the same process.
#pragma once

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/files.h"
#include "base/format.h"
#include "base/require.h"
#include "data/wire/api_credentials.h"
#include "data/wire/api_signature.h"
#include "data/wire/endpoints/login_dto.h"
#include "server/api/api.h"
#include "support/log_expectations.h"

namespace Vantle::Server {

inline Settings TestSettings(AccountKind kind) {
  return {Files::ShareDirectory() + "/served", TestDirectory() + "/server", kind, 1};
}

class TestClient {
 public:
  explicit TestClient(Api& api) : api(&api) {
    secret = ApiSignature::DeriveSecret(secret, Ok(GameConfigRequestDto{}).serverSecretKey);
    uuId = Ok(CreateUniqueKeyRequestDto{}).uuId;
    LogIn();
  }

  LoginResponseDto LogIn() {
    login = Ok(LoginRequestDto{{}, uuId});
    return login;
  }

  // What a fresh login shows, without what differs between any two logins.
  std::string State() {
    LoginResponseDto state = LogIn();
    state.sessionKey.clear();
    return ToJson(state);
  }

  // The header of a signed request, with the next nonce and the time or, as a retry, the last ones.
  std::string Authorization(const std::string& path, const std::string& body, bool asRetry = false) {
    if (!asRetry) {
      ++nonce;
      stamp = Clock::UnixMilliseconds();
    }
    return Authorization(path, body, ToText(nonce), ToText(stamp));
  }
  // Of the session that the client is in.
  std::string Authorization(const std::string& path, const std::string& body, const std::string& nonce,
                            const std::string& stamp) const {
    const ApiHeaderDto header{
        .AppId = ApiCredentials::AppId(), .AuthNonce = nonce, .AuthTimestamp = stamp, .AuthToken = login.sessionKey};
    return ApiSignature::FormatAuthorization(
        header, ApiSignature::Create(header, body, Origin + (ApiSignature::ApiRoot + path), secret));
  }

  std::string Post(const std::string& path, const std::string& body, bool asRetry = false) {
    return api->Handle(path, Authorization(path, body, asRetry), body, address).value();
  }
  // A request that the client made before, sent again in its session now.
  std::string PostAgain(const std::string& path, const std::string& body, const std::string& nonce,
                        const std::string& stamp) const {
    return api->Handle(path, Authorization(path, body, nonce, stamp), body, address).value();
  }

  template <class Request>
  typename Request::Response Send(const Request& request, bool asRetry = false) {
    return FromJson<typename Request::Response>(Post(Request::Path, ToJson(request), asRetry));
  }

  template <class Request>
  typename Request::Response Ok(const Request& request) {
    auto reply = Send(request);
    EXPECT_EQ(reply.resultCode, 0) << Request::Path;
    return reply;
  }

  Api* api;
  std::string secret = ApiCredentials::AuthSecretKey();
  std::string uuId;
  LoginResponseDto login;
  std::string address = "127.0.0.1";

 private:
  int nonce = 0;
  int64_t stamp = 0;
};

}  // namespace Vantle::Server
