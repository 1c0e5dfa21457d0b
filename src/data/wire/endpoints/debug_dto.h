// Records of the endpoints that only the development tools call. A server serves them only when started for
// development.
#pragma once

#include <vector>

#include "data/wire/common_dto.h"
#include "data/wire/master_records.h"
#include "data/wire/master_tables.h"
#include "data/wire/user_records.h"

namespace Vantle {

struct SetDebugAreaMoveResponseDto : CommonResponseDto {
  std::vector<UserMissionDto> userMissionDtoList;
  std::vector<UserAreaDto> userAreaDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userMissionDtoList, userAreaDtoList)
  VANTLE_SUCCESS_HOLDS(userMissionDtoList, userAreaDtoList)
};

// Sets the caller's progress to an area: those before it are cleared, it is open.
struct SetDebugAreaMoveRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/mission/setDebugAreaMove";
  using Response = SetDebugAreaMoveResponseDto;

  int areaId = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, areaId)
};

struct SendDebugPresentBoxResponseDto : CommonResponseDto {
  UserMailDto userMailDto;  // The present that was sent.
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userMailDto)
  VANTLE_SUCCESS_HOLDS(userMailDto)
};

// Puts a present of an item into the caller's own present box.
struct SendDebugPresentBoxRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/present/sendDebugPresentBox";
  using Response = SendDebugPresentBoxResponseDto;

  int itemId = 0;
  int amount = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, itemId, amount)
};

struct TestPresentBoxResponseDto : CommonResponseDto {
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Answers nothing but the common fields: a probe of the debug routes.
struct TestPresentBoxRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/test/testPresentBox";
  using Response = TestPresentBoxResponseDto;
};

// The master tables that the tools read, in plain JSON, and two that only this reply carries.
struct GetToolMasterResponseDto : CommonResponseDto {
  VANTLE_MASTER_TABLES(VANTLE_TOOL_LIST, VANTLE_NO_TABLE)
  std::vector<MasterEventMissionScheduleDto> masterEventMissionScheduleDtoList;
  std::vector<MasterAreaWaveEnemyItemDto> masterAreaWaveEnemyItemDtoList;

  template <class V>
  void VisitFields(V& visitor) {
    CommonResponseDto::VisitFields(visitor);
    visitor(VANTLE_MASTER_TABLES(VANTLE_TOOL_NAME, VANTLE_NO_TABLE) "masterEventMissionScheduleDtoList, "
                                                                   "masterAreaWaveEnemyItemDtoList",
            VANTLE_MASTER_TABLES(VANTLE_TOOL_VALUE, VANTLE_NO_TABLE) masterEventMissionScheduleDtoList,
            masterAreaWaveEnemyItemDtoList);
  }
  // A tool reads what tables there are.
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Every master table as plain JSON, for tools that read them by hand.
struct GetToolMasterRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/master/getToolMaster";
  using Response = GetToolMasterResponseDto;
};

}  // namespace Vantle
