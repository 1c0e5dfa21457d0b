// Records of the requests about items and diamonds.
#pragma once

#include <optional>
#include <vector>

#include "data/wire/common_dto.h"
#include "data/wire/user_records.h"

namespace Vantle {

struct GetItemBoxListResponseDto : CommonResponseDto {
  std::vector<UserItemDto> userItemDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userItemDtoList)
  VANTLE_SUCCESS_HOLDS(userItemDtoList)
};

// Lists the items held.
struct GetItemBoxListRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/item/getItemBoxList";
  using Response = GetItemBoxListResponseDto;
};

struct SaveUsedStaminaRecoveryItemResponseDto : CommonResponseDto {
  std::optional<UserDto> userDto{std::in_place};
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userDto)
  VANTLE_SUCCESS_HOLDS(userDto)
};

// Uses recovery items.
struct SaveUsedStaminaRecoveryItemRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/item/saveUsedStaminaRecoveryItem";
  using Response = SaveUsedStaminaRecoveryItemResponseDto;

  int userItemId = 0;
  int value = 0;  // How many.
  VANTLE_DERIVED_FIELDS(CommonRequestDto, userItemId, value)
};

struct SaveStaminaFullRecoveryResponseDto : CommonResponseDto {
  std::optional<UserDto> userDto{std::in_place};
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userDto)
  // The full recovery does not read the user record.
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Buys a full refill of action points.
struct SaveStaminaFullRecoveryRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/item/saveStaminaFullRecovery";
  using Response = SaveStaminaFullRecoveryResponseDto;
};

struct SaveCharacterBoxExtensionResponseDto : CommonResponseDto {
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Buys room for more members.
struct SaveCharacterBoxExtensionRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/item/saveCharacterBoxExtension";
  using Response = SaveCharacterBoxExtensionResponseDto;
};

struct SavePlayerEquipmentBoxExtensionResponseDto : CommonResponseDto {
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Buys room for more equipment.
struct SavePlayerEquipmentBoxExtensionRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/item/savePlayerEquipmentBoxExtension";
  using Response = SavePlayerEquipmentBoxExtensionResponseDto;
};

struct GetMoneyInformationResponseDto : CommonResponseDto {
  int point = 0;
  int virtualMoney = 0;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, point, virtualMoney)
  VANTLE_SUCCESS_HOLDS(point, virtualMoney)
};

// Breaks the diamond balance down into its two parts.
struct GetMoneyInformationRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/purchase/getMoneyInformation";
  using Response = GetMoneyInformationResponseDto;
};

namespace Net::Item {

struct SaveSaleResponseDto : CommonResponseDto {
  int totalGameMoney = 0;  // The gain, whereas other replies give the new balance.
  VANTLE_DERIVED_FIELDS(CommonResponseDto, totalGameMoney)
  VANTLE_SUCCESS_HOLDS(totalGameMoney)
};

// Sells items.
struct SaveSaleRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/item/saveSale";
  using Response = SaveSaleResponseDto;

  int userItemId = 0;
  int value = 0;  // How many.
  VANTLE_DERIVED_FIELDS(CommonRequestDto, userItemId, value)
};

}  // namespace Net::Item

}  // namespace Vantle
