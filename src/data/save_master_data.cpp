#include "data/save_master_data.h"

#include "base/log.h"
#include "data/master_repositories.h"
#include "data/wire/endpoints/master_dto.h"

namespace Vantle {
namespace {

template <class Repository>
void SaveTable(const std::vector<typename Repository::Dto>& rows) {
  if (rows.empty()) return;
  Repository repository;
  repository.Delete();
  repository.AddAll(rows);
}

// For the tables that the game cannot do without.
template <class Repository>
void SaveRequiredTable(const std::vector<typename Repository::Dto>& rows, const char* rowName) {
  if (rows.empty()) Log::Error("{0} dtoList is null.", rowName);
  SaveTable<Repository>(rows);
}

}  // namespace

void SaveMasterData(const GetMasterResponseDto& reply) {
  SaveRequiredTable<MasterCharacterRepository>(reply.masterCharacterDtoList, "MasterCharacterDto");
  SaveRequiredTable<MasterCharacterLevelRepository>(reply.masterCharacterLevelDtoList, "MasterCharacterLevelDto");
  SaveRequiredTable<MasterPlayerSkillRepository>(reply.masterPlayerSkillDtoList, "MasterPlayerSkillDto");
  SaveRequiredTable<MasterPlayerSkillLevelRepository>(reply.masterPlayerSkillLevelDtoList, "MasterPlayerSkillLevelDto");
  SaveRequiredTable<MasterCharacterSkillRepository>(reply.masterCharacterSkillDtoList, "MasterCharacterSkillDto");
  SaveRequiredTable<MasterCharacterSkillLevelRepository>(reply.masterCharacterSkillLevelDtoList,
                                                         "MasterCharacterSkillLevelDto");
  SaveRequiredTable<MasterPlayerChargeSkillRepository>(reply.masterPlayerChargeSkillDtoList,
                                                       "MasterPlayerChargeSkillDto");
  SaveRequiredTable<MasterCharacterChargeSkillRepository>(reply.masterCharacterChargeSkillDtoList,
                                                          "MasterCharacterChargeSkillDto");
  SaveRequiredTable<MasterAreaRepository>(reply.masterAreaDtoList, "MasterAreaDto");
  SaveRequiredTable<MasterMissionRepository>(reply.masterMissionDtoList, "MasterMissionDto");
  SaveRequiredTable<MasterItemRepository>(reply.masterItemDtoList, "MasterItemDto");
  SaveRequiredTable<MasterEnemyRepository>(reply.masterEnemyDtoList, "MasterEnemyDto");
  SaveRequiredTable<MasterEnemyLevelRepository>(reply.masterEnemyLevelDtoList, "MasterEnemyLevelDto");
  SaveRequiredTable<MasterLevelRepository>(reply.masterLevelDtoList, "MasterLevelDto");
  SaveRequiredTable<MasterGimmickRepository>(reply.masterGimmickDtoList, "MasterGimmickDto");
  SaveRequiredTable<MasterOccupationRepository>(reply.masterOccupationDtoList, "MasterOccupationDto");
  SaveRequiredTable<MasterOccupationChargeSkillGroupRepository>(reply.masterOccupationChargeSkillGroupDtoList,
                                                                "MasterOccupationChargeSkillGroupDto");
  SaveRequiredTable<MasterOccupationRankRepository>(reply.masterOccupationRankDtoList, "MasterOccupationRankDto");
  SaveRequiredTable<MasterOccupationMaterialRepository>(reply.masterOccupationMaterialDtoList,
                                                        "MasterOccupationMaterialDto");
  SaveRequiredTable<MasterOccupationMaximumRepository>(reply.masterOccupationMaximumDtoList,
                                                       "MasterOccupationMaximumDto");
  SaveRequiredTable<MasterCharacterEvolveGroupRepository>(reply.masterCharacterEvolveGroupDtoList,
                                                          "MasterCharacterEvolveGroupDto");
  SaveRequiredTable<MasterCharacterMaterialRepository>(reply.masterCharacterMaterialDtoList,
                                                       "MasterCharacterEvolveMaterialDto");
  SaveRequiredTable<MasterShopRepository>(reply.masterShopDtoList, "MasterShopDto");
  SaveRequiredTable<MasterOrderItemRepository>(reply.masterOrderItemDtoList, "MasterOrderItemDto");
  SaveRequiredTable<MasterAreaEvaluationPointRepository>(reply.masterAreaEvaluationPointDtoList,
                                                         "MasterAreaEvaluationPointDto");
  SaveRequiredTable<MasterAreaEvaluationPointItemRepository>(reply.masterAreaEvaluationPointItemDtoList,
                                                             "MasterAreaEvaluationPointItemDto");
  SaveRequiredTable<MasterPaymentRepository>(reply.masterPaymentDtoList, "MasterPaymentDto");
  SaveRequiredTable<MasterCharacterBookRepository>(reply.masterCharacterBookDtoList, "MasterCharacterBookDto");
  SaveTable<MasterLoginBonusInformationRepository>(reply.masterLoginBonusInformationDtoList);
  SaveTable<MasterLoginBonusDetailRepository>(reply.masterLoginBonusDetailDtoList);
  SaveTable<MasterLoginBonusItemRepository>(reply.masterLoginBonusItemDtoList);
  SaveTable<MasterLoginDailyBonusInformationRepository>(reply.masterLoginDailyBonusInformationDtoList);
  SaveTable<MasterLoginDailyBonusDayRepository>(reply.masterLoginDailyBonusDayDtoList);
  SaveTable<MasterEquipmentRepository>(reply.masterEquipmentDtoList);
  SaveTable<MasterEquipmentLevelRepository>(reply.masterEquipmentLevelDtoList);
  SaveTable<MasterEquipmentLevelupMaterialRepository>(reply.masterEquipmentLevelupMaterialDtoList);
  SaveTable<MasterRecipeRepository>(reply.masterRecipeDtoList);
  SaveTable<MasterRecipeMaterialRepository>(reply.masterRecipeMaterialDtoList);
  SaveTable<MasterItemDropAreaRepository>(reply.masterItemDropAreaDtoList);
  SaveTable<MasterBarricadeRepository>(reply.masterBarricadeDtoList);
  SaveTable<MasterAssetbundleRepository>(reply.masterAssetbundleDtoList);
  SaveTable<MasterFieldItemRepository>(reply.masterFieldItemDtoList);
  SaveTable<MasterEnemySkillGroupRepository>(reply.masterEnemySkillGroupDtoList);
  SaveTable<MasterEnemySkillRepository>(reply.masterEnemySkillDtoList);
  SaveTable<MasterMessageRepository>(reply.masterMessageDtoList);
  SaveTable<MasterNavigationRepository>(reply.masterNavigationDtoList);
  SaveTable<MasterNavigationInformationRepository>(reply.masterNavigationInformationDtoList);
  SaveTable<MasterCharacterLimitBreakRepository>(reply.masterCharacterLimitBreakDtoList);
  SaveTable<MasterSkillEffectRepository>(reply.masterSkillEffectDtoList);
  SaveTable<MasterSkillEffectTimeRepository>(reply.masterSkillEffectTimeDtoList);
  SaveTable<MasterPlayerRepository>(reply.masterPlayerDtoList);
  SaveTable<MasterSoundRepository>(reply.masterSoundDtoList);
  SaveTable<AreaItemRepository>(reply.areaItemDtoList);
  SaveTable<AreaEnemyRepository>(reply.areaEnemyDtoList);
  SaveTable<MasterBannerRepository>(reply.masterBannerDtoList);
  SaveTable<MasterStoryRepository>(reply.masterStoryDtoList);
  SaveTable<MasterStoryCharacterRepository>(reply.masterStoryCharacterDtoList);
  SaveTable<MasterSkillComboEnhancingRepository>(reply.masterSkillComboEnhancingDtoList);
  SaveTable<MasterSkillEffectInformationRepository>(reply.masterSkillEffectInformationDtoList);
  SaveTable<MasterEquipmentPassiveSkillRepository>(reply.masterEquipmentPassiveSkillDtoList);
  SaveTable<MasterTutorialRepository>(reply.masterTutorialDtoList);
  SaveTable<MasterFunctionLockRepository>(reply.masterFunctionLockDtoList);
  SaveRequiredTable<MasterAreaBonusGroupRepository>(reply.masterAreaBonusGroupDtoList, "MasterAreaBonusGroupDto");
}

}  // namespace Vantle
