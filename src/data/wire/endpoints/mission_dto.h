// Records of the requests around a battle. Normal, event and elite areas have their own paths but share their shapes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/wire/common_dto.h"
#include "data/wire/master/resource_records.h"
#include "data/wire/reply_records.h"
#include "data/wire/user_records.h"

namespace Vantle {

struct AreaStartParameters : CommonRequestDto {
  int areaId = 0;
  int supportUserId = 0;
  int partySetNumber = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, areaId, supportUserId, partySetNumber)
};

struct AreaStartResult : CommonResponseDto {
  std::vector<InGameAreaWaveDto> inGameAreaWaveDtoList;
  std::optional<InGameAreaWaveEnemyDto> inGameAreaWaveEnemyDto{std::in_place};  // The NPC to rescue.
  std::vector<InGameAreaWaveEnemyDto> inGameAreaWaveEnemyDtoList;
  std::vector<InGameAreaWaveEnemyItemDto> inGameAreaWaveEnemyItemDtoList;
  int stamina = 0;
  std::string staminaTime;  // Unix seconds; empty means 0.
  VANTLE_DERIVED_FIELDS(CommonResponseDto, inGameAreaWaveDtoList, inGameAreaWaveEnemyDto, inGameAreaWaveEnemyDtoList,
                        inGameAreaWaveEnemyItemDtoList, stamina, staminaTime)
  // The rescued character, left out, is a default one; an empty or missing recovery time stands for 0.
  VANTLE_SUCCESS_HOLDS(inGameAreaWaveDtoList, inGameAreaWaveEnemyDtoList, inGameAreaWaveEnemyItemDtoList, stamina)
};

struct AreaClearParameters : CommonRequestDto {
  bool emergencyWaveFlag = false;
  bool clearEvaluation1Flag = false;
  bool clearEvaluation2Flag = false;
  bool clearEvaluation3Flag = false;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, emergencyWaveFlag, clearEvaluation1Flag, clearEvaluation2Flag,
                        clearEvaluation3Flag)
};

struct AreaClearResult : CommonResponseDto {
  int givingGameMoney = 0;
  int givingPlayerExperience = 0;
  int lastUserLevelId = 0;
  std::vector<UserCharacterDto> givingUserCharacterDtoList;
  std::vector<UserItemDto> givingUserItemDtoList;  // Amounts are gains.
  std::vector<UserRecipeDto> givingUserRecipeDtoList;
  std::optional<UserMissionDto> newUserMissionDto{std::in_place};  // Null if the clear opened no mission.
  std::optional<UserMissionDto> userMissionDto{std::in_place};
  int gachaPoint = 0;
  std::vector<UserFunctionUnlockDto> userFunctionLockDtoList;
  int stamina = 0;
  std::string staminaTime;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, givingGameMoney, givingPlayerExperience, lastUserLevelId,
                        givingUserCharacterDtoList, givingUserItemDtoList, givingUserRecipeDtoList, newUserMissionDto,
                        userMissionDto, gachaPoint, userFunctionLockDtoList, stamina, staminaTime)
  // A missing list of members or items gained is an empty one; the recipes are not read. The played mission's record
  // must be there, as null if the server has none: a default one would make the mission new again.
  VANTLE_SUCCESS_HOLDS(givingGameMoney, givingPlayerExperience, stamina)
  VANTLE_SUCCESS_NAMES(userMissionDto)
};

struct AreaStartResponseDto : AreaStartResult {};

// Starts a normal area.
struct AreaStartRequestDto : AreaStartParameters {
  static constexpr const char* Path = "/mission/areaStart";
  using Response = AreaStartResponseDto;
};

struct EventAreaStartResponseDto : AreaStartResult {};

// Starts an event area.
struct EventAreaStartRequestDto : AreaStartParameters {
  static constexpr const char* Path = "/mission/eventAreaStart";
  using Response = EventAreaStartResponseDto;
};

struct EliteAreaStartResponseDto : AreaStartResult {};

// Starts an elite area.
struct EliteAreaStartRequestDto : AreaStartParameters {
  static constexpr const char* Path = "/mission/eliteAreaStart";
  using Response = EliteAreaStartResponseDto;
};

struct AreaClearResponseDto : AreaClearResult {};

// Reports a win. It names no area: the server knows which battle is open.
struct AreaClearRequestDto : AreaClearParameters {
  static constexpr const char* Path = "/mission/areaClear";
  using Response = AreaClearResponseDto;
};

struct EventAreaClearResponseDto : CommonResponseDto {
  int givingGameMoney = 0;
  int givingPlayerExperience = 0;
  int lastUserLevelId = 0;
  std::vector<UserCharacterDto> givingUserCharacterDtoList;
  std::vector<UserItemDto> givingUserItemDtoList;  // Amounts are gains.
  std::vector<UserRecipeDto> givingUserRecipeDtoList;
  int gachaPoint = 0;
  std::vector<UserFunctionUnlockDto> userFunctionLockDtoList;
  int stamina = 0;
  std::string staminaTime;
  std::optional<UserMissionDto> userMissionDto{std::in_place};
  VANTLE_DERIVED_FIELDS(CommonResponseDto, givingGameMoney, givingPlayerExperience, lastUserLevelId,
                        givingUserCharacterDtoList, givingUserItemDtoList, givingUserRecipeDtoList, gachaPoint,
                        userFunctionLockDtoList, stamina, staminaTime, userMissionDto)
  // As the other clears, and the mission's record is not read here.
  VANTLE_SUCCESS_HOLDS(givingGameMoney, givingPlayerExperience, stamina)
};

// Reports a win in an event area, which never opens a mission.
struct EventAreaClearRequestDto : AreaClearParameters {
  static constexpr const char* Path = "/mission/eventAreaClear";
  using Response = EventAreaClearResponseDto;
};

struct EliteAreaClearResponseDto : AreaClearResult {};

// Reports a win in an elite area.
struct EliteAreaClearRequestDto : AreaClearParameters {
  static constexpr const char* Path = "/mission/eliteAreaClear";
  using Response = EliteAreaClearResponseDto;
};

struct AreaClearFailedResponseDto : CommonResponseDto {
  int stamina = 0;
  std::string staminaTime;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, stamina, staminaTime)
  VANTLE_SUCCESS_HOLDS(stamina)
};

// Gives the open battle up.
struct AreaClearFailedRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/mission/areaClearFailed";
  using Response = AreaClearFailedResponseDto;
};

struct SaveAreaContinueResponseDto : CommonResponseDto {
  int continueCount = 0;
  int chargeMoney = 0;  // The new balance.
  VANTLE_DERIVED_FIELDS(CommonResponseDto, continueCount, chargeMoney)
  VANTLE_SUCCESS_HOLDS(continueCount, chargeMoney)
};

// Pays diamonds to fight on.
struct SaveAreaContinueRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/mission/saveAreaContinue";
  using Response = SaveAreaContinueResponseDto;
};

struct GetEventAreasResponseDto : CommonResponseDto {
  std::vector<EventMissonDto> eventMissonDtoList;
  std::vector<EventAreaDto> eventAreaDtoList;
  std::vector<MasterBannerDto> masterBannerDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, eventMissonDtoList, eventAreaDtoList, masterBannerDtoList)
  // No open event is a success too, and a missing list is an empty one.
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Lists the events that are open now.
struct GetEventAreasRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/mission/getEventAreas";
  using Response = GetEventAreasResponseDto;
};

struct SupportUserListResponseDto : CommonResponseDto {
  std::vector<UserInformationDto> helpUserInformationDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, helpUserInformationDtoList)
  // A missing list is an empty one: no player to lend a member.
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Lists the players who can lend a member for an area.
struct SupportUserListRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/mission/supportUserList";
  using Response = SupportUserListResponseDto;

  int areaId = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, areaId)
};

}  // namespace Vantle
