// Records of the requests about equipment.
#pragma once

#include <optional>
#include <vector>

#include "data/wire/common_dto.h"
#include "data/wire/user_records.h"

namespace Vantle {

struct SaveForgeEquipmentResponseDto : CommonResponseDto {
  int totalGameMoney = 0;
  std::optional<UserEquipmentDto> userEquipmentDto{std::in_place};
  std::vector<UserItemDto> usedUserItemDtoList;  // Amounts are new totals.
  VANTLE_DERIVED_FIELDS(CommonResponseDto, totalGameMoney, userEquipmentDto, usedUserItemDtoList)
  VANTLE_SUCCESS_HOLDS(totalGameMoney, userEquipmentDto, usedUserItemDtoList)
};

// Forges a piece of equipment from a recipe.
struct SaveForgeEquipmentRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/equipment/saveForgeEquipment";
  using Response = SaveForgeEquipmentResponseDto;

  int recipeId = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, recipeId)
};

struct SaveEquipmentLevelUpResponseDto : CommonResponseDto {
  int totalGameMoney = 0;
  std::optional<UserEquipmentDto> userEquipmentDto{std::in_place};
  std::vector<UserItemDto> usedUserItemDtoList;  // Amounts are new totals.
  VANTLE_DERIVED_FIELDS(CommonResponseDto, totalGameMoney, userEquipmentDto, usedUserItemDtoList)
  VANTLE_SUCCESS_HOLDS(totalGameMoney, userEquipmentDto, usedUserItemDtoList)
};

// Reinforces a piece of equipment by one level.
struct SaveEquipmentLevelUpRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/equipment/saveEquipmentLevelUp";
  using Response = SaveEquipmentLevelUpResponseDto;

  int userEquipmentId = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, userEquipmentId)
};

struct SaveEquipmentFavoriteResponseDto : CommonResponseDto {
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Protects a piece of equipment, or lifts the protection.
struct SaveEquipmentFavoriteRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/equipment/saveEquipmentFavorite";
  using Response = SaveEquipmentFavoriteResponseDto;

  int userEquipmentId = 0;
  bool favoriteFlag = false;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, userEquipmentId, favoriteFlag)
};

struct SaveSaleEquipmentResponseDto : CommonResponseDto {
  int totalGameMoney = 0;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, totalGameMoney)
  VANTLE_SUCCESS_HOLDS(totalGameMoney)
};

// Sells equipment. Only the ids matter.
struct SaveSaleEquipmentRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/equipment/saveSaleEquipment";
  using Response = SaveSaleEquipmentResponseDto;

  std::vector<UserEquipmentDto> userEquipmentDtoList;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, userEquipmentDtoList)
};

}  // namespace Vantle
