// Records of the requests about members and teams.
#pragma once

#include <optional>
#include <vector>

#include "data/wire/common_dto.h"
#include "data/wire/user_records.h"

namespace Vantle {

// Adds no fields of its own, so the common ones, resultCode among them, are all that the reply
// tells.
struct SavePartyResponseDto : CommonResponseDto {
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Stores one team.
struct SavePartyRequestDto : CommonRequestDto {
  // Relative to ApiSignature::ApiRoot, which goes before it: the address ends in
  // /api/v1/character/saveParty.
  static constexpr const char* Path = "/character/saveParty";
  using Response = SavePartyResponseDto;

  std::vector<UserCharacterPartyDto> userCharacterPartyDtoList;  // Filled slots only.
  // Constructed in place, so a new request already holds a default record whose members can be set
  // directly. An optional without a value would mean that the record is absent.
  std::optional<UserPlayerSetDto> userPlayerSetDto{std::in_place};
  VANTLE_DERIVED_FIELDS(CommonRequestDto, userCharacterPartyDtoList, userPlayerSetDto)
};

// Brings back the trained member and the money together, so both can be updated from one reply.
struct MixResponseDto : CommonResponseDto {
  // The spelling must stay the same here and in the two field lists below.
  int mixedReslutTypeId = 0;  // A GachaResultType.
  // The new balance, not the price paid.
  int totalGameMoney = 0;
  std::optional<UserCharacterDto> userCharacterDto{std::in_place};
  VANTLE_DERIVED_FIELDS(CommonResponseDto, mixedReslutTypeId, totalGameMoney, userCharacterDto)
  VANTLE_SUCCESS_HOLDS(mixedReslutTypeId, totalGameMoney, userCharacterDto)
};

// Trains a member by consuming others. Only the ids of the members sent matter.
struct MixRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/character/mix";
  using Response = MixResponseDto;

  // The member that is trained; those in the list below are consumed.
  std::optional<UserCharacterDto> baseUserCharacterDto{std::in_place};
  std::vector<UserCharacterDto> materialUserCharacterDtoList;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, baseUserCharacterDto, materialUserCharacterDtoList)
};

struct EvolutionResponseDto : CommonResponseDto {
  int totalGameMoney = 0;
  std::optional<UserCharacterDto> userCharacterDto{std::in_place};
  // The request names no materials, so this list is what tells the client which members were used
  // up.
  std::vector<UserCharacterDto> deletedUserCharacterDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, totalGameMoney, userCharacterDto, deletedUserCharacterDtoList)
  VANTLE_SUCCESS_HOLDS(totalGameMoney, userCharacterDto, deletedUserCharacterDtoList)
};

// Awakens a member. The server picks the materials.
struct EvolutionRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/character/evolution";
  using Response = EvolutionResponseDto;

  // Both ids start at 0 and have to be set before the request is sent.
  int userCharacterId = 0;
  int evolutionCharacterId = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, userCharacterId, evolutionCharacterId)
};

// Does not send the member back, so the new state of the flag has to come from the request.
struct SaveFavoriteResponseDto : CommonResponseDto {
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Protects a member, or lifts the protection.
struct SaveFavoriteRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/character/saveFavorite";
  using Response = SaveFavoriteResponseDto;

  int userCharacterId = 0;
  // States the wanted result instead of toggling: true protects, and the default false lifts the
  // protection.
  bool favoriteFlag = false;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, userCharacterId, favoriteFlag)
};

// The list is among the fields that a success must hold, unlike the friend lists, where a missing
// one counts as empty.
struct GetCharacterBookResponseDto : CommonResponseDto {
  std::vector<UserCharacterBookDto> userCharacterBookDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userCharacterBookDtoList)
  VANTLE_SUCCESS_HOLDS(userCharacterBookDtoList)
};

// Lists the book pages that the player has filled.
struct GetCharacterBookRequestDto : CommonRequestDto {
  // With no fields of its own, this request sends just the inherited buildVersion.
  static constexpr const char* Path = "/character/getCharacterBook";
  using Response = GetCharacterBookResponseDto;
};

struct SaveCharacterMaximumBreakResponseDto : CommonResponseDto {
  // The new balance after the break, to be stored as it is and not subtracted.
  int totalGameMoney = 0;
  std::optional<UserCharacterDto> userCharacterDto{std::in_place};
  std::vector<UserItemDto> usedUserItemDtoList;  // Amounts are new totals.
  VANTLE_DERIVED_FIELDS(CommonResponseDto, totalGameMoney, userCharacterDto, usedUserItemDtoList)
  VANTLE_SUCCESS_HOLDS(totalGameMoney, userCharacterDto, usedUserItemDtoList)
};

// Breaks a member's limit.
struct SaveCharacterMaximumBreakRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/character/saveCharacterMaximumBreak";
  using Response = SaveCharacterMaximumBreakResponseDto;

  // Names the member alone; which items were spent is learned from usedUserItemDtoList in the
  // reply.
  int userCharacterId = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, userCharacterId)
};

namespace Net::Character {

// Net::Item has records of the same names for selling items. The inner namespace keeps the two
// pairs apart, so code outside it must qualify the name.
struct SaveSaleResponseDto : CommonResponseDto {
  // The new balance here, whereas the field of this name in the Net::Item reply is the gain.
  // Adding this one to the old balance would count that money twice.
  int totalGameMoney = 0;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, totalGameMoney)
  VANTLE_SUCCESS_HOLDS(totalGameMoney)
};

// Retires members. Only their ids matter.
struct SaveSaleRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/character/saveSale";
  using Response = SaveSaleResponseDto;

  // Several members can go in one request, each as a whole record.
  std::vector<UserCharacterDto> userCharacterDtoList;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, userCharacterDtoList)
};

}  // namespace Net::Character

}  // namespace Vantle
