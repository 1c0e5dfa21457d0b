// The requests of the login sequence. They keep what they learn in NetUtil, even from a failed reply; the game's
// settings are taken in only from a success.
#pragma once

#include "data/wire/endpoints/login_dto.h"
#include "net/endpoints/base_client.h"
#include "net/endpoints/get_domain_api.h"
#include "net/requests/server_request.h"

namespace Vantle {

using GameConfigApi = EndpointApi<GameConfigRequestDto>;
using CreateUniqueKeyApi = EndpointApi<CreateUniqueKeyRequestDto>;
using LoginApi = EndpointApi<LoginRequestDto>;

class GetDomainRequest : public PlainRequest<GetDomainApi> {
 private:
  void Store(const GetDomainResponseDto& responseDto) override;
};

// Signed with the fixed key, since it fetches the other half of the secret.
class GameConfigRequest : public ServerRequest<GameConfigApi> {
 public:
  GameConfigRequest();
  void Send();

 private:
  void Store(const GameConfigResponseDto& responseDto) override;
  void TakeIn(GameConfigResponseDto& responseDto) override;
};

class CreateUniqueKeyRequest : public ServerRequest<CreateUniqueKeyApi> {
 public:
  void Send();
};

class LoginRequest : public ServerRequest<LoginApi> {
 public:
  void Send(const std::string& uuId);

 private:
  void Store(const LoginResponseDto& responseDto) override;
};

}  // namespace Vantle
