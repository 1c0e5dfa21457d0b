// The master tables of the download, listed once. The reply of the download, the tools' reply, the server's copy
// for the tools and the client's storing all expand this list, each with what a row means to it:
//
//   VANTLE_MASTER_TABLES(STORED, UNSTORED)
//   STORED(member, Record, step, required, tools)  a table that the client keeps
//   UNSTORED(member, Record)                        one that it reads and drops, and the tools never see
//
// - member: the reply's list, which holds rows of Record##Dto. The rows are in the order of the wire.
// - Record: also names the client's repository, Record##Repository.
// - step: where the client stores the table among the others, from 1.
// - required: the name under which an empty list is an error, or nullptr when the game can do without the table.
// - tools: Tools when the tools' reply carries the table too, else NoTools; see VANTLE_IN_TOOLS.
#pragma once

#define VANTLE_MASTER_TABLES(STORED, UNSTORED)                                                                        \
  STORED(masterCharacterDtoList, MasterCharacter, 1, "MasterCharacterDto", Tools)                                     \
  STORED(masterCharacterLevelDtoList, MasterCharacterLevel, 2, "MasterCharacterLevelDto", Tools)                      \
  STORED(masterAreaDtoList, MasterArea, 9, "MasterAreaDto", Tools)                                                    \
  STORED(masterMissionDtoList, MasterMission, 10, "MasterMissionDto", Tools)                                          \
  STORED(masterItemDtoList, MasterItem, 11, "MasterItemDto", Tools)                                                   \
  STORED(masterEnemyDtoList, MasterEnemy, 12, "MasterEnemyDto", Tools)                                                \
  STORED(masterEnemySkillDtoList, MasterEnemySkill, 44, nullptr, NoTools)                                             \
  STORED(masterEnemySkillGroupDtoList, MasterEnemySkillGroup, 43, nullptr, NoTools)                                   \
  STORED(masterEnemyLevelDtoList, MasterEnemyLevel, 13, "MasterEnemyLevelDto", Tools)                                 \
  STORED(masterLevelDtoList, MasterLevel, 14, "MasterLevelDto", Tools)                                                \
  STORED(masterGimmickDtoList, MasterGimmick, 15, "MasterGimmickDto", Tools)                                          \
  STORED(masterCharacterSkillDtoList, MasterCharacterSkill, 5, "MasterCharacterSkillDto", Tools)                      \
  STORED(masterCharacterSkillLevelDtoList, MasterCharacterSkillLevel, 6, "MasterCharacterSkillLevelDto", Tools)       \
  STORED(masterOrderItemDtoList, MasterOrderItem, 24, "MasterOrderItemDto", Tools)                                    \
  STORED(masterOccupationDtoList, MasterOccupation, 16, "MasterOccupationDto", Tools)                                 \
  STORED(masterOccupationRankDtoList, MasterOccupationRank, 18, "MasterOccupationRankDto", Tools)                     \
  STORED(masterOccupationMaterialDtoList, MasterOccupationMaterial, 19, "MasterOccupationMaterialDto", Tools)         \
  STORED(masterOccupationMaximumDtoList, MasterOccupationMaximum, 20, "MasterOccupationMaximumDto", Tools)            \
  STORED(masterOccupationChargeSkillGroupDtoList, MasterOccupationChargeSkillGroup, 17,                               \
         "MasterOccupationChargeSkillGroupDto", Tools)                                                                \
  STORED(masterPlayerChargeSkillDtoList, MasterPlayerChargeSkill, 7, "MasterPlayerChargeSkillDto", Tools)             \
  STORED(masterCharacterChargeSkillDtoList, MasterCharacterChargeSkill, 8, "MasterCharacterChargeSkillDto", Tools)    \
  STORED(masterEquipmentDtoList, MasterEquipment, 34, nullptr, Tools)                                                 \
  STORED(masterEquipmentLevelDtoList, MasterEquipmentLevel, 35, nullptr, Tools)                                       \
  STORED(masterEquipmentLevelupMaterialDtoList, MasterEquipmentLevelupMaterial, 36, nullptr, Tools)                   \
  STORED(masterPlayerSkillDtoList, MasterPlayerSkill, 3, "MasterPlayerSkillDto", Tools)                               \
  STORED(masterPlayerSkillLevelDtoList, MasterPlayerSkillLevel, 4, "MasterPlayerSkillLevelDto", Tools)                \
  STORED(masterCharacterEvolveGroupDtoList, MasterCharacterEvolveGroup, 21, "MasterCharacterEvolveGroupDto", Tools)   \
  STORED(masterCharacterMaterialDtoList, MasterCharacterMaterial, 22, "MasterCharacterEvolveMaterialDto", Tools)      \
  STORED(masterShopDtoList, MasterShop, 23, "MasterShopDto", Tools)                                                   \
  STORED(masterAreaEvaluationPointDtoList, MasterAreaEvaluationPoint, 25, "MasterAreaEvaluationPointDto", Tools)      \
  STORED(masterAreaEvaluationPointItemDtoList, MasterAreaEvaluationPointItem, 26, "MasterAreaEvaluationPointItemDto", \
         Tools)                                                                                                       \
  STORED(masterCharacterBookDtoList, MasterCharacterBook, 28, "MasterCharacterBookDto", Tools)                        \
  STORED(masterPaymentDtoList, MasterPayment, 27, "MasterPaymentDto", Tools)                                          \
  STORED(masterLoginBonusInformationDtoList, MasterLoginBonusInformation, 29, nullptr, Tools)                         \
  STORED(masterLoginBonusDetailDtoList, MasterLoginBonusDetail, 30, nullptr, Tools)                                   \
  STORED(masterLoginBonusItemDtoList, MasterLoginBonusItem, 31, nullptr, Tools)                                       \
  STORED(masterLoginDailyBonusInformationDtoList, MasterLoginDailyBonusInformation, 32, nullptr, Tools)               \
  STORED(masterLoginDailyBonusDayDtoList, MasterLoginDailyBonusDay, 33, nullptr, Tools)                               \
  STORED(masterStoryDtoList, MasterStory, 56, nullptr, Tools)                                                         \
  STORED(masterRecipeDtoList, MasterRecipe, 37, nullptr, Tools)                                                       \
  STORED(masterRecipeMaterialDtoList, MasterRecipeMaterial, 38, nullptr, Tools)                                       \
  STORED(masterItemDropAreaDtoList, MasterItemDropArea, 39, nullptr, Tools)                                           \
  STORED(masterTutorialDtoList, MasterTutorial, 61, nullptr, Tools)                                                   \
  STORED(areaItemDtoList, AreaItem, 53, nullptr, Tools)                                                               \
  STORED(areaEnemyDtoList, AreaEnemy, 54, nullptr, Tools)                                                             \
  STORED(masterFunctionLockDtoList, MasterFunctionLock, 62, nullptr, Tools)                                           \
  STORED(masterBannerDtoList, MasterBanner, 55, nullptr, Tools)                                                       \
  STORED(masterBarricadeDtoList, MasterBarricade, 40, nullptr, Tools)                                                 \
  STORED(masterAssetbundleDtoList, MasterAssetbundle, 41, nullptr, Tools)                                             \
  STORED(masterFieldItemDtoList, MasterFieldItem, 42, nullptr, Tools)                                                 \
  STORED(masterCharacterLimitBreakDtoList, MasterCharacterLimitBreak, 48, nullptr, NoTools)                           \
  STORED(masterNavigationDtoList, MasterNavigation, 46, nullptr, NoTools)                                             \
  STORED(masterNavigationInformationDtoList, MasterNavigationInformation, 47, nullptr, NoTools)                       \
  STORED(masterMessageDtoList, MasterMessage, 45, nullptr, NoTools)                                                   \
  STORED(masterSkillEffectTimeDtoList, MasterSkillEffectTime, 50, nullptr, NoTools)                                   \
  STORED(masterSkillEffectDtoList, MasterSkillEffect, 49, nullptr, NoTools)                                           \
  STORED(masterSoundDtoList, MasterSound, 52, nullptr, NoTools)                                                       \
  STORED(masterPlayerDtoList, MasterPlayer, 51, nullptr, NoTools)                                                     \
  STORED(masterEquipmentPassiveSkillDtoList, MasterEquipmentPassiveSkill, 60, nullptr, NoTools)                       \
  STORED(masterStoryCharacterDtoList, MasterStoryCharacter, 57, nullptr, NoTools)                                     \
  STORED(masterSkillEffectInformationDtoList, MasterSkillEffectInformation, 59, nullptr, NoTools)                     \
  STORED(masterSkillComboEnhancingDtoList, MasterSkillComboEnhancing, 58, nullptr, NoTools)                           \
  STORED(masterAreaBonusGroupDtoList, MasterAreaBonusGroup, 63, "MasterAreaBonusGroupDto", NoTools)                   \
  UNSTORED(masterPaymentBonusItemDtoList, MasterPaymentBonusItem)

// The code, where the tools' reply carries the table.
#define VANTLE_IN_TOOLS(tools, ...) VANTLE_IN_TOOLS_##tools(__VA_ARGS__)
#define VANTLE_IN_TOOLS_Tools(...) __VA_ARGS__
#define VANTLE_IN_TOOLS_NoTools(...)

// Pieces of the records that hold the tables: a list's declaration, and its name and value for VisitFields. The
// TOOL ones give nothing for a table that the tools' reply lacks; pass VANTLE_NO_TABLE as their UNSTORED.
#define VANTLE_MASTER_LIST(member, Record, ...) std::vector<Record##Dto> member;
#define VANTLE_MASTER_NAME(member, ...) #member ", "
#define VANTLE_MASTER_VALUE(member, ...) member,
#define VANTLE_TOOL_LIST(member, Record, step, required, tools) VANTLE_IN_TOOLS(tools, std::vector<Record##Dto> member;)
#define VANTLE_TOOL_NAME(member, Record, step, required, tools) VANTLE_IN_TOOLS(tools, #member ", ")
#define VANTLE_TOOL_VALUE(member, Record, step, required, tools) VANTLE_IN_TOOLS(tools, member, )
#define VANTLE_NO_TABLE(...)
