// Records of the requests about the tutorial and unlocked features.
#pragma once

#include <optional>
#include <vector>

#include "data/wire/common_dto.h"
#include "data/wire/master/mission_records.h"
#include "data/wire/reply_records.h"
#include "data/wire/user_records.h"

namespace Vantle {

struct SaveTutorialStartResponseDto : CommonResponseDto {
  std::optional<UserTutorialDto> userTutorialDto{std::in_place};
  std::optional<MasterAreaDto> masterTutorialAreaDto{std::in_place};
  std::optional<MasterMissionDto> masterTutorialMissionDto{std::in_place};
  std::vector<InGameAreaWaveDto> inGameAreaWaveDtoList;
  std::vector<InGameAreaWaveEnemyDto> inGameAreaWaveEnemyDtoList;
  std::vector<InGameAreaWaveEnemyItemDto> inGameAreaWaveEnemyItemDtoList;
  std::vector<UserInformationDto> helpUserInformationDtoList;
  int givingGameMoney = 0;
  int givingPlayerExperience = 0;
  int lastUserLevelId = 0;
  std::vector<UserCharacterDto> givingUserCharacterDtoList;
  std::vector<UserItemDto> givingUserItemDtoList;  // Amounts are gains.
  std::vector<UserRecipeDto> givingUserRecipeDtoList;
  std::vector<UserCharacterDto> userCharacterDtoList;
  std::vector<UserOccupationDto> userOccupationDtoList;
  std::vector<UserCharacterPartyDto> userCharacterPartyDtoList;
  std::vector<UserPlayerSetDto> userPlayerSetDtoList;
  std::vector<UserPlayerSkillDto> userPlayerSkillDtoList;
  std::vector<UserEquipmentDto> userEquipmentDtoList;
  std::vector<UserItemDto> userItemDtoList;
  std::vector<UserRecipeDto> userRecipeDtoList;
  std::optional<UserEquipmentDto> userEquipmentDto{std::in_place};
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userTutorialDto, masterTutorialAreaDto, masterTutorialMissionDto,
                        inGameAreaWaveDtoList, inGameAreaWaveEnemyDtoList, inGameAreaWaveEnemyItemDtoList,
                        helpUserInformationDtoList, givingGameMoney, givingPlayerExperience, lastUserLevelId,
                        givingUserCharacterDtoList, givingUserItemDtoList, givingUserRecipeDtoList,
                        userCharacterDtoList, userOccupationDtoList, userCharacterPartyDtoList, userPlayerSetDtoList,
                        userPlayerSkillDtoList, userEquipmentDtoList, userItemDtoList, userRecipeDtoList,
                        userEquipmentDto)
  // The tutorial goes on from its record. A master row left out, or null, is a default one; a missing list of the
  // make-believe belongings is an empty one.
  VANTLE_SUCCESS_HOLDS(userTutorialDto, inGameAreaWaveDtoList, inGameAreaWaveEnemyDtoList, givingGameMoney,
                       givingPlayerExperience)
};

// Begins a tutorial step. The reply brings its battle and the make-believe belongings that it is played with.
struct SaveTutorialStartRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/tutorial/saveTutorialStart";
  using Response = SaveTutorialStartResponseDto;

  int tutorialId = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, tutorialId)
};

struct SaveTutorialClearResponseDto : CommonResponseDto {
  std::optional<UserTutorialDto> userTutorialDto{std::in_place};
  bool registrationEndFlag = false;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userTutorialDto, registrationEndFlag)
  // The flag is not read.
  VANTLE_SUCCESS_HOLDS(userTutorialDto)
};

// Finishes the current tutorial step.
struct SaveTutorialClearRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/tutorial/saveTutorialClear";
  using Response = SaveTutorialClearResponseDto;

  int userCharacterId = 0;  // The starting member, or 0 if none has been chosen.
  VANTLE_DERIVED_FIELDS(CommonRequestDto, userCharacterId)
};

struct SaveFunctionUnlockResponseDto : CommonResponseDto {
  std::optional<UserFunctionUnlockDto> userFunctionUnlockDto{std::in_place};
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userFunctionUnlockDto)
  // The unlocked function may come back null; the old record then stays.
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Records that the player has seen a feature being unlocked.
struct SaveFunctionUnlockRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/tutorial/saveFunctionUnlock";
  using Response = SaveFunctionUnlockResponseDto;

  int functionLockId = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, functionLockId)
};

struct UserDefaultResponseDto : CommonResponseDto {
  std::optional<UserCharacterDto> userCharacterDtoList{std::in_place};  // One record, despite the name.
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userCharacterDtoList)
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Fetches the default member. Only the development tools ask.
struct UserDefaultRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/tutorial/userDefault";
  using Response = UserDefaultResponseDto;
};

}  // namespace Vantle
