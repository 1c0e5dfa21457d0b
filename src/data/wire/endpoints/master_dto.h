// Records of the master download. Its reply is not JSON: see master_codec.h.
#pragma once

#include <vector>

#include "data/wire/common_dto.h"
#include "data/wire/master_records.h"

namespace Vantle {

// Every master table. Unlike in other replies, the common fields come last.
struct GetMasterResponseDto : CommonResponseDto {
  std::vector<MasterCharacterDto> masterCharacterDtoList;
  std::vector<MasterCharacterLevelDto> masterCharacterLevelDtoList;
  std::vector<MasterAreaDto> masterAreaDtoList;
  std::vector<MasterMissionDto> masterMissionDtoList;
  std::vector<MasterItemDto> masterItemDtoList;
  std::vector<MasterEnemyDto> masterEnemyDtoList;
  std::vector<MasterEnemySkillDto> masterEnemySkillDtoList;
  std::vector<MasterEnemySkillGroupDto> masterEnemySkillGroupDtoList;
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
  std::vector<MasterCharacterLimitBreakDto> masterCharacterLimitBreakDtoList;
  std::vector<MasterNavigationDto> masterNavigationDtoList;
  std::vector<MasterNavigationInformationDto> masterNavigationInformationDtoList;
  std::vector<MasterMessageDto> masterMessageDtoList;
  std::vector<MasterSkillEffectTimeDto> masterSkillEffectTimeDtoList;
  std::vector<MasterSkillEffectDto> masterSkillEffectDtoList;
  std::vector<MasterSoundDto> masterSoundDtoList;
  std::vector<MasterPlayerDto> masterPlayerDtoList;
  std::vector<MasterEquipmentPassiveSkillDto> masterEquipmentPassiveSkillDtoList;
  std::vector<MasterStoryCharacterDto> masterStoryCharacterDtoList;
  std::vector<MasterSkillEffectInformationDto> masterSkillEffectInformationDtoList;
  std::vector<MasterSkillComboEnhancingDto> masterSkillComboEnhancingDtoList;
  std::vector<MasterAreaBonusGroupDto> masterAreaBonusGroupDtoList;
  std::vector<MasterPaymentBonusItemDto> masterPaymentBonusItemDtoList;
  VANTLE_FIELDS(masterCharacterDtoList, masterCharacterLevelDtoList, masterAreaDtoList, masterMissionDtoList,
                masterItemDtoList, masterEnemyDtoList, masterEnemySkillDtoList, masterEnemySkillGroupDtoList,
                masterEnemyLevelDtoList, masterLevelDtoList, masterGimmickDtoList, masterCharacterSkillDtoList,
                masterCharacterSkillLevelDtoList, masterOrderItemDtoList, masterOccupationDtoList,
                masterOccupationRankDtoList, masterOccupationMaterialDtoList, masterOccupationMaximumDtoList,
                masterOccupationChargeSkillGroupDtoList, masterPlayerChargeSkillDtoList,
                masterCharacterChargeSkillDtoList, masterEquipmentDtoList, masterEquipmentLevelDtoList,
                masterEquipmentLevelupMaterialDtoList, masterPlayerSkillDtoList, masterPlayerSkillLevelDtoList,
                masterCharacterEvolveGroupDtoList, masterCharacterMaterialDtoList, masterShopDtoList,
                masterAreaEvaluationPointDtoList, masterAreaEvaluationPointItemDtoList, masterCharacterBookDtoList,
                masterPaymentDtoList, masterLoginBonusInformationDtoList, masterLoginBonusDetailDtoList,
                masterLoginBonusItemDtoList, masterLoginDailyBonusInformationDtoList, masterLoginDailyBonusDayDtoList,
                masterStoryDtoList, masterRecipeDtoList, masterRecipeMaterialDtoList, masterItemDropAreaDtoList,
                masterTutorialDtoList, areaItemDtoList, areaEnemyDtoList, masterFunctionLockDtoList,
                masterBannerDtoList, masterBarricadeDtoList, masterAssetbundleDtoList, masterFieldItemDtoList,
                masterCharacterLimitBreakDtoList, masterNavigationDtoList, masterNavigationInformationDtoList,
                masterMessageDtoList, masterSkillEffectTimeDtoList, masterSkillEffectDtoList, masterSoundDtoList,
                masterPlayerDtoList, masterEquipmentPassiveSkillDtoList, masterStoryCharacterDtoList,
                masterSkillEffectInformationDtoList, masterSkillComboEnhancingDtoList, masterAreaBonusGroupDtoList,
                masterPaymentBonusItemDtoList, resultCode, serverTime, errorData)
};

struct GetMasterRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/master/getMaster";
  using Response = GetMasterResponseDto;
};

}  // namespace Vantle
