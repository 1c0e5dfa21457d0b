// Records of the endpoints that only the development tools call. A server serves them only when started for
// development.
#pragma once

#include <vector>

#include "data/wire/common_dto.h"
#include "data/wire/master_records.h"
#include "data/wire/user_records.h"

namespace Vantle {

struct SetDebugAreaMoveResponseDto : CommonResponseDto {
  std::vector<UserMissionDto> userMissionDtoList;
  std::vector<UserAreaDto> userAreaDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userMissionDtoList, userAreaDtoList)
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
};

// Puts a present of an item into the caller's own present box.
struct SendDebugPresentBoxRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/present/sendDebugPresentBox";
  using Response = SendDebugPresentBoxResponseDto;

  int itemId = 0;
  int amount = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, itemId, amount)
};

struct TestPresentBoxResponseDto : CommonResponseDto {};

// Answers nothing but the common fields: a probe of the debug routes.
struct TestPresentBoxRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/test/testPresentBox";
  using Response = TestPresentBoxResponseDto;
};

// The master tables that the tools read, in plain JSON.
struct GetToolMasterResponseDto : CommonResponseDto {
  std::vector<MasterCharacterDto> masterCharacterDtoList;
  std::vector<MasterCharacterLevelDto> masterCharacterLevelDtoList;
  std::vector<MasterAreaDto> masterAreaDtoList;
  std::vector<MasterMissionDto> masterMissionDtoList;
  std::vector<MasterItemDto> masterItemDtoList;
  std::vector<MasterEnemyDto> masterEnemyDtoList;
  std::vector<MasterEnemyLevelDto> masterEnemyLevelDtoList;
  std::vector<MasterLevelDto> masterLevelDtoList;
  std::vector<MasterGimmickDto> masterGimmickDtoList;
  std::vector<MasterCharacterSkillDto> masterCharacterSkillDtoList;
  std::vector<MasterCharacterSkillLevelDto> masterCharacterSkillLevelDtoList;
  std::vector<MasterOrderItemDto> masterOrderItemDtoList;
  std::vector<MasterOccupationDto> masterOccupationDtoList;
  std::vector<MasterOccupationRankDto> masterOccupationRankDtoList;
  std::vector<MasterOccupationMaterialDto> masterOccupationMaterialDtoList;
  std::vector<MasterOccupationMaximumDto> masterOccupationMaximumDtoList;
  std::vector<MasterOccupationChargeSkillGroupDto> masterOccupationChargeSkillGroupDtoList;
  std::vector<MasterPlayerChargeSkillDto> masterPlayerChargeSkillDtoList;
  std::vector<MasterCharacterChargeSkillDto> masterCharacterChargeSkillDtoList;
  std::vector<MasterEquipmentDto> masterEquipmentDtoList;
  std::vector<MasterEquipmentLevelDto> masterEquipmentLevelDtoList;
  std::vector<MasterEquipmentLevelupMaterialDto> masterEquipmentLevelupMaterialDtoList;
  std::vector<MasterPlayerSkillDto> masterPlayerSkillDtoList;
  std::vector<MasterPlayerSkillLevelDto> masterPlayerSkillLevelDtoList;
  std::vector<MasterCharacterEvolveGroupDto> masterCharacterEvolveGroupDtoList;
  std::vector<MasterCharacterMaterialDto> masterCharacterMaterialDtoList;
  std::vector<MasterShopDto> masterShopDtoList;
  std::vector<MasterAreaEvaluationPointDto> masterAreaEvaluationPointDtoList;
  std::vector<MasterAreaEvaluationPointItemDto> masterAreaEvaluationPointItemDtoList;
  std::vector<MasterCharacterBookDto> masterCharacterBookDtoList;
  std::vector<MasterPaymentDto> masterPaymentDtoList;
  std::vector<MasterLoginBonusInformationDto> masterLoginBonusInformationDtoList;
  std::vector<MasterLoginBonusDetailDto> masterLoginBonusDetailDtoList;
  std::vector<MasterLoginBonusItemDto> masterLoginBonusItemDtoList;
  std::vector<MasterLoginDailyBonusInformationDto> masterLoginDailyBonusInformationDtoList;
  std::vector<MasterLoginDailyBonusDayDto> masterLoginDailyBonusDayDtoList;
  std::vector<MasterStoryDto> masterStoryDtoList;
  std::vector<MasterRecipeDto> masterRecipeDtoList;
  std::vector<MasterRecipeMaterialDto> masterRecipeMaterialDtoList;
  std::vector<MasterItemDropAreaDto> masterItemDropAreaDtoList;
  std::vector<MasterTutorialDto> masterTutorialDtoList;
  std::vector<AreaItemDto> areaItemDtoList;
  std::vector<AreaEnemyDto> areaEnemyDtoList;
  std::vector<MasterFunctionLockDto> masterFunctionLockDtoList;
  std::vector<MasterBannerDto> masterBannerDtoList;
  std::vector<MasterBarricadeDto> masterBarricadeDtoList;
  std::vector<MasterAssetbundleDto> masterAssetbundleDtoList;
  std::vector<MasterFieldItemDto> masterFieldItemDtoList;
  std::vector<MasterEventMissionScheduleDto> masterEventMissionScheduleDtoList;
  std::vector<MasterAreaWaveEnemyItemDto> masterAreaWaveEnemyItemDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, masterCharacterDtoList, masterCharacterLevelDtoList, masterAreaDtoList,
                        masterMissionDtoList, masterItemDtoList, masterEnemyDtoList, masterEnemyLevelDtoList,
                        masterLevelDtoList, masterGimmickDtoList, masterCharacterSkillDtoList,
                        masterCharacterSkillLevelDtoList, masterOrderItemDtoList, masterOccupationDtoList,
                        masterOccupationRankDtoList, masterOccupationMaterialDtoList, masterOccupationMaximumDtoList,
                        masterOccupationChargeSkillGroupDtoList, masterPlayerChargeSkillDtoList,
                        masterCharacterChargeSkillDtoList, masterEquipmentDtoList, masterEquipmentLevelDtoList,
                        masterEquipmentLevelupMaterialDtoList, masterPlayerSkillDtoList, masterPlayerSkillLevelDtoList,
                        masterCharacterEvolveGroupDtoList, masterCharacterMaterialDtoList, masterShopDtoList,
                        masterAreaEvaluationPointDtoList, masterAreaEvaluationPointItemDtoList,
                        masterCharacterBookDtoList, masterPaymentDtoList, masterLoginBonusInformationDtoList,
                        masterLoginBonusDetailDtoList, masterLoginBonusItemDtoList,
                        masterLoginDailyBonusInformationDtoList, masterLoginDailyBonusDayDtoList, masterStoryDtoList,
                        masterRecipeDtoList, masterRecipeMaterialDtoList, masterItemDropAreaDtoList,
                        masterTutorialDtoList, areaItemDtoList, areaEnemyDtoList, masterFunctionLockDtoList,
                        masterBannerDtoList, masterBarricadeDtoList, masterAssetbundleDtoList, masterFieldItemDtoList,
                        masterEventMissionScheduleDtoList, masterAreaWaveEnemyItemDtoList)
};

// Every master table as plain JSON, for tools that read them by hand.
struct GetToolMasterRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/master/getToolMaster";
  using Response = GetToolMasterResponseDto;
};

}  // namespace Vantle
