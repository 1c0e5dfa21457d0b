// The requests about members and teams.
#pragma once

#include <optional>

#include "data/wire/endpoints/character_dto.h"
#include "net/endpoints/base_client.h"
#include "net/requests/server_request.h"

namespace Vantle {

struct OrganizationInformation;

using SavePartyApi = EndpointApi<SavePartyRequestDto>;
using MixApi = EndpointApi<MixRequestDto>;
using EvolutionApi = EndpointApi<EvolutionRequestDto>;
using SaveFavoriteApi = EndpointApi<SaveFavoriteRequestDto>;
using GetCharacterBookApi = EndpointApi<GetCharacterBookRequestDto>;
using SaveCharacterMaximumBreakApi = EndpointApi<SaveCharacterMaximumBreakRequestDto>;

namespace Net::Character {
using SaveSaleApi = EndpointApi<SaveSaleRequestDto>;
}  // namespace Net::Character

// Consults OnErrorHandler.
class SavePartyRequest : public ServerRequest<SavePartyApi> {
 public:
  // With `flag` the caller expects no answer, and errors show nothing; but a save that may not have reached the server
  // is sent again by itself, under the same nonce, until it does or a later save of the same team takes its place.
  // Unless the support member is fixed, the team's leader becomes it once the server has the team.
  void Send(const OrganizationInformation& organizationInformation, bool flag);

  // Seconds before the silent retry that follows the given count of failed sends.
  static float RetryDelay(int failures);

 private:
  bool OnErrorResponse(const CommonResponseDto& responseDto) override;
  void TakeIn(SavePartyResponseDto& responseDto) override;
  void RetryUnlessReplaced();

  bool isNotRequiredCallback = false;
  int setNumber = 0;
  int failures = 0;
  std::optional<int> supportMember;  // The leader to offer to others, when the server has the team.
};

class MixRequest : public ServerRequest<MixApi> {
 public:
  void Send(const UserCharacterDto& baseUserCharacterDto,
            const std::vector<UserCharacterDto>& materialUserCharacterDtoList);
};

class EvolutionRequest : public ServerRequest<EvolutionApi> {
 public:
  void Send(int userCharacterId, int evolutionCharacterId);
};

// Offers a retry after any communication error.
class SaveFavoriteRequest : public ServerRequest<SaveFavoriteApi> {
 public:
  void Send(int userCharacterId, bool flag);

 private:
  bool OnErrorResponse(const CommonResponseDto& responseDto) override;
};

class SaveCharacterSaleRequest : public ServerRequest<Net::Character::SaveSaleApi> {
 public:
  void Send(const std::vector<UserCharacterDto>& userCharacterDtoList);
};

class GetCharacterBookRequest : public PlainRequest<GetCharacterBookApi> {};

}  // namespace Vantle
