// Records of the requests about mandates and presents.
#pragma once

#include <optional>
#include <vector>

#include "data/wire/common_dto.h"
#include "data/wire/reply_records.h"
#include "data/wire/user_records.h"

namespace Vantle {

struct GetMyOrdersResponseDto : CommonResponseDto {
  std::vector<OrderInformationDto> orderInformationDtoList;
  std::vector<OrderInformationDto> receivedOrderInformationDtoList;
  std::vector<OrderInformationDto> dailyOrderInformationDtoList;
  std::vector<OrderInformationDto> receivedDailyOrderInformationDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, orderInformationDtoList, receivedOrderInformationDtoList,
                        dailyOrderInformationDtoList, receivedDailyOrderInformationDtoList)
  // A missing list is an empty one.
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Lists the mandates.
struct GetMyOrdersRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/order/getMyOrders";
  using Response = GetMyOrdersResponseDto;
};

struct SaveClearOrderResponseDto : CommonResponseDto {
  int givingGameMoney = 0;
  int givingChargeMoney = 0;
  int givingGachaPoint = 0;
  std::vector<UserCharacterDto> givingUserCharacterDtoList;
  std::vector<UserItemDto> givingUserItemDtoList;  // Amounts are new totals.
  std::vector<UserEquipmentDto> givingUserEquipmentDtoList;
  std::vector<UserRecipeDto> givingUserRecipeDtoList;
  std::optional<OrderInformationDto> nextOrderInformationDto{std::in_place};  // Null or id 0 if none follows.
  VANTLE_DERIVED_FIELDS(CommonResponseDto, givingGameMoney, givingChargeMoney, givingGachaPoint,
                        givingUserCharacterDtoList, givingUserItemDtoList, givingUserEquipmentDtoList,
                        givingUserRecipeDtoList, nextOrderInformationDto)
  // A missing list of what was granted is an empty one.
  VANTLE_SUCCESS_HOLDS(givingGameMoney, givingChargeMoney, givingGachaPoint)
};

// Collects a mandate's reward.
struct SaveClearOrderRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/order/saveClearOrder";
  using Response = SaveClearOrderResponseDto;

  int userOrderInformationId = 0;
  bool dailyFlag = false;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, userOrderInformationId, dailyFlag)
};

struct GetPresentBoxListResponseDto : CommonResponseDto {
  std::optional<std::vector<UserMailDto>> userMailDtoList;  // Without it the stored presents stand.
  int userMailTotalCount = 0;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userMailDtoList, userMailTotalCount)
  // An omitted total is 0.
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Lists the presents waiting.
struct GetPresentBoxListRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/present/getPresentBoxList";
  using Response = GetPresentBoxListResponseDto;
};

struct GetLogPresentBoxListResponseDto : CommonResponseDto {
  std::vector<LogUserMailDto> logUserMailDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, logUserMailDtoList)
  // A missing history is an empty one.
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Lists the presents collected.
struct GetLogPresentBoxListRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/present/getLogPresentBoxList";
  using Response = GetLogPresentBoxListResponseDto;
};

struct SavePresentReceivedResponseDto : CommonResponseDto {
  int givingGameMoney = 0;
  int givingChargeMoney = 0;
  int givingGachaPoint = 0;
  std::vector<UserCharacterDto> givingUserCharacterDtoList;
  std::vector<UserItemDto> givingUserItemDtoList;  // Amounts are gains.
  std::vector<UserEquipmentDto> givingUserEquipmentDtoList;
  std::vector<UserRecipeDto> givingUserRecipeDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, givingGameMoney, givingChargeMoney, givingGachaPoint,
                        givingUserCharacterDtoList, givingUserItemDtoList, givingUserEquipmentDtoList,
                        givingUserRecipeDtoList)
  VANTLE_SUCCESS_HOLDS(givingGameMoney, givingChargeMoney, givingGachaPoint, givingUserCharacterDtoList,
                       givingUserItemDtoList, givingUserEquipmentDtoList, givingUserRecipeDtoList)
};

// Collects presents.
struct SavePresentReceivedRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/present/savePresentReceived";
  using Response = SavePresentReceivedResponseDto;

  int receivedTypeId = 0;  // 1 for the present whose id is `value`, 2 for all.
  int value = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, receivedTypeId, value)
};

}  // namespace Vantle
