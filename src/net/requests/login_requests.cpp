/*
 * Posts the requests of the login sequence and hands on what their replies bring. The domain, the
 * server's secret key and the session key go into NetUtil, which outlives the requests.
 */
#include "net/requests/login_requests.h"

#include "core/application/application_setting.h"
#include "core/application/os_type.h"
#include "data/wire/api_credentials.h"
#include "net/transport/net_util.h"

namespace Vantle {

void GetDomainRequest::Store(const GetDomainResponseDto& responseDto) { NetUtil::SetDomain(responseDto.domain); }

// Set on construction, so that the key is in place before Send can post anything. The server's
// half comes only with this request's own reply.
GameConfigRequest::GameConfigRequest() { Api.SetSeacretKey(ApiCredentials::AuthSecretKey()); }

void GameConfigRequest::Send() {
  GameConfigRequestDto dto;
  dto.osType = OSType::Get();
  Post(dto);
}

void GameConfigRequest::Store(const GameConfigResponseDto& responseDto) {
  NetUtil::SetServerSecretKey(responseDto.serverSecretKey);
}

// Kept apart from Store, which also sees failed replies, so that such a reply cannot replace the
// settings.
void GameConfigRequest::TakeIn(GameConfigResponseDto& responseDto) {
  ApplicationSetting::SetGameConfigResponse(responseDto);
}

void CreateUniqueKeyRequest::Send() {
  CreateUniqueKeyRequestDto dto;
  dto.osType = OSType::Get();
  Post(dto);
}

void LoginRequest::Send(const std::string& uuId) {
  LoginRequestDto dto;
  dto.uuId = uuId;
  Post(dto);
}

void LoginRequest::Store(const LoginResponseDto& responseDto) { NetUtil::SetSessionKey(responseDto.sessionKey); }

}  // namespace Vantle
