// Master rows for the characters a player can own.
#pragma once

#include <string>

#include "base/fields.h"

namespace Vantle {

// A kind of member. Its stats are base values that the level and limit-break rows scale.
struct MasterCharacterDto {
  int id = 0;
  int itemId = 0;  // Stands for the character in rewards and drops.
  int characterCategoryId = 0;
  int characterNum = 0;
  std::string characterVoice;
  int bookNumber = 0;
  std::string name;
  std::string description;
  int characterLevelGroupId = 0;
  int characterRarityId = 0;
  int characterRarityIconId = 0;
  int attributeId = 0;
  int subAttributeId = 0;
  int occupationId = 0;
  int skillId = 0;
  int characterChargeSkillGroupNumber = 0;
  int leaderSkillId = 0;
  int attackRangeId = 0;
  int hitPoint = 0;
  int attack = 0;
  int defense = 0;
  int recover = 0;
  float dexterity = 0.0f;  // Evasion rate.
  float critical = 0.0f;
  int givingSynthesisExperience = 0;
  int synthesisGameMoney = 0;  // Base cost of training this member.
  int givingSynthesisFortune = 0;
  int givingSaleGameMoney = 0;
  int maxLevelNumber = 0;
  int evolveGroupId = 0;
  int characterLimitBreakGroupId = 0;
  bool maxEvolveFlag = false;
  int maxFortuneValue = 0;  // Luck cap.
  bool partySetEnableFlag = false;
  int scoutMessageId = 0;
  int assetbundleId = 0;
  int voiceAssetbundleId = 0;
  VANTLE_FIELDS(id, itemId, characterCategoryId, characterNum, characterVoice, bookNumber, name, description,
                characterLevelGroupId, characterRarityId, characterRarityIconId, attributeId, subAttributeId,
                occupationId, skillId, characterChargeSkillGroupNumber, leaderSkillId, attackRangeId, hitPoint, attack,
                defense, recover, dexterity, critical, givingSynthesisExperience, synthesisGameMoney,
                givingSynthesisFortune, givingSaleGameMoney, maxLevelNumber, evolveGroupId, characterLimitBreakGroupId,
                maxEvolveFlag, maxFortuneValue, partySetEnableFlag, scoutMessageId, assetbundleId, voiceAssetbundleId)
};

// One step of a growth curve. Every correction is a factor on the character's base value.
struct MasterCharacterLevelDto {
  int id = 0;
  int characterLevelGroupId = 0;
  std::string name;
  int levelExperience = 0;
  int nextCharacterLevelId = 0;
  int levelNumber = 0;
  float comboCorrection = 0.0f;
  float hitPointCorrection = 0.0f;
  float attackCorrection = 0.0f;
  float defenseCorrection = 0.0f;
  float recoverCorrection = 0.0f;
  float dexterityCorrection = 0.0f;
  float criticalCorrection = 0.0f;
  float givingSaleGameMoneyCorrection = 0.0f;
  float givingSynthesisExperienceCorrection = 0.0f;
  float synthesisGameMoneyCorrection = 0.0f;
  bool maxLevelFlag = false;
  VANTLE_FIELDS(id, characterLevelGroupId, name, levelExperience, nextCharacterLevelId, levelNumber, comboCorrection,
                hitPointCorrection, attackCorrection, defenseCorrection, recoverCorrection, dexterityCorrection,
                criticalCorrection, givingSaleGameMoneyCorrection, givingSynthesisExperienceCorrection,
                synthesisGameMoneyCorrection, maxLevelFlag)
};

// Further factors for a member that has broken its limit limitBreakNumber times.
struct MasterCharacterLimitBreakDto {
  int id = 0;
  int characterLimitBreakGroupId = 0;
  std::string name;
  int nextCharacterLimitBreakId = 0;
  int limitBreakNumber = 0;
  float attackCorrection = 0.0f;
  float defenseCorrection = 0.0f;
  float recoverCorrection = 0.0f;
  VANTLE_FIELDS(id, characterLimitBreakGroupId, name, nextCharacterLimitBreakId, limitBreakNumber, attackCorrection,
                defenseCorrection, recoverCorrection)
};

// What a character can awaken into, and the price.
struct MasterCharacterEvolveGroupDto {
  int id = 0;
  std::string name;
  int characterId = 0;
  int evolveCharacterId = 0;
  int evolveGroupId = 0;  // Doubles as the characterMaterialGroupId of the materials.
  int gameMoney = 0;
  VANTLE_FIELDS(id, name, characterId, evolveCharacterId, evolveGroupId, gameMoney)
};

// Something an awakening consumes.
struct MasterCharacterMaterialDto {
  int id = 0;
  int characterMaterialGroupId = 0;
  int itemId = 0;
  int itemCategoryId = 0;
  int amount = 0;
  VANTLE_FIELDS(id, characterMaterialGroupId, itemId, itemCategoryId, amount)
};

// A page of the character book.
struct MasterCharacterBookDto {
  int id = 0;
  int characterId = 0;
  int bookNumber = 0;
  int characterRarityId = 0;
  int characterRarityIconId = 0;
  int attributeId = 0;
  int subAttributeId = 0;
  int occupationId = 0;
  std::string profile;
  VANTLE_FIELDS(id, characterId, bookNumber, characterRarityId, characterRarityIconId, attributeId, subAttributeId,
                occupationId, profile)
};

}  // namespace Vantle
