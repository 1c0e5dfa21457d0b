// Records of the requests about the gacha.
#pragma once

#include <optional>
#include <vector>

#include "data/wire/common_dto.h"
#include "data/wire/master/resource_records.h"
#include "data/wire/master/reward_records.h"
#include "data/wire/user_records.h"

namespace Vantle {

struct GetGachaScheduleListResponseDto : CommonResponseDto {
  std::vector<MasterGachaDto> masterGachaDtoList;
  std::vector<MasterGachaPageDto> masterGachaPageDtoList;
  std::vector<MasterGachaPagePickupCharacterDto> masterGachaPagePickupCharacterDtoList;
  std::vector<MasterBannerDto> masterBannerDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, masterGachaDtoList, masterGachaPageDtoList,
                        masterGachaPagePickupCharacterDtoList, masterBannerDtoList)
  VANTLE_SUCCESS_HOLDS(masterGachaDtoList, masterGachaPageDtoList, masterGachaPagePickupCharacterDtoList,
                       masterBannerDtoList)
};

// Lists the gachas that are open now.
struct GetGachaScheduleListRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/gacha/getGachaScheduleList";
  using Response = GetGachaScheduleListResponseDto;
};

struct SaveGachaResponseDto : CommonResponseDto {
  int gameMoney = 0;
  int chargeMoney = 0;
  int gachaPoint = 0;
  std::vector<UserCharacterDto> userCharacterDtoList;
  std::optional<UserGachaDto> userGachaDto{std::in_place};
  VANTLE_DERIVED_FIELDS(CommonResponseDto, gameMoney, chargeMoney, gachaPoint, userCharacterDtoList, userGachaDto)
  // Without the draw record the history gains nothing.
  VANTLE_SUCCESS_HOLDS(gameMoney, chargeMoney, gachaPoint, userCharacterDtoList)
};

// Draws. The sums in the reply are bonuses, not balances: the client deducts the price itself.
struct SaveGachaRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/gacha/saveGacha";
  using Response = SaveGachaResponseDto;

  int gachaId = 0;
  int amount = 0;  // Times to run the gacha.
  VANTLE_DERIVED_FIELDS(CommonRequestDto, gachaId, amount)
};

}  // namespace Vantle
