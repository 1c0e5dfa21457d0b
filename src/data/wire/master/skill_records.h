// Master rows for the skills of members, the protagonist and enemies, and for how skills are staged.
#pragma once

#include <string>

#include "base/fields.h"

namespace Vantle {

// A member's active skill.
struct MasterCharacterSkillDto {
  int id = 0;
  std::string name;
  std::string description;
  int attributeId = 0;
  int skillLevelGroupId = 0;
  int skillEffectId = 0;
  int skillSubEffectId = 0;
  int skillEffectComboTypeId = 0;
  int attackRangeId = 0;
  int attackTargetTypeId = 0;
  bool throughBlockFlag = false;
  int effectGroupId = 0;
  int bootCount = 0;
  float skill1Value = 0.0f;
  float skill2Value = 0.0f;
  float skill3Value = 0.0f;
  float skill4Value = 0.0f;
  float skill5Value = 0.0f;
  float subSkill1Value = 0.0f;
  float subSkill2Value = 0.0f;
  float subSkill3Value = 0.0f;
  float subSkill4Value = 0.0f;
  float subSkill5Value = 0.0f;
  VANTLE_FIELDS(id, name, description, attributeId, skillLevelGroupId, skillEffectId, skillSubEffectId,
                skillEffectComboTypeId, attackRangeId, attackTargetTypeId, throughBlockFlag, effectGroupId, bootCount,
                skill1Value, skill2Value, skill3Value, skill4Value, skill5Value, subSkill1Value, subSkill2Value,
                subSkill3Value, subSkill4Value, subSkill5Value)
};

// What a member's active skill costs at one level.
struct MasterCharacterSkillLevelDto {
  int id = 0;
  int skillLevelNumber = 0;
  int skillLevelGroupId = 0;
  int useBlockCount = 0;  // Skill power spent on one use.
  int nextSkillLevelId = 0;
  int maxSkillLevelFlag = 0;
  VANTLE_FIELDS(id, skillLevelNumber, skillLevelGroupId, useBlockCount, nextSkillLevelId, maxSkillLevelFlag)
};

// A member's charge skill.
struct MasterCharacterChargeSkillDto {
  int id = 0;
  std::string name;
  std::string description;
  int attributeId = 0;
  int orderNum = 0;
  int bootCount = 0;  // Charge that sets it off.
  int skillGroupNumber = 0;
  int skillEffectId = 0;
  int skillSubEffectId = 0;
  int attackRangeId = 0;
  int attackTargetTypeId = 0;
  bool throughBlockFlag = false;
  bool ignoreTargetFlag = false;
  bool targetGimmickFlag = false;
  int resourceTypeId = 0;
  int effectGroupId = 0;
  float skill1Value = 0.0f;
  float skill2Value = 0.0f;
  float skill3Value = 0.0f;
  float skill4Value = 0.0f;
  float skill5Value = 0.0f;
  float subSkill1Value = 0.0f;
  float subSkill2Value = 0.0f;
  float subSkill3Value = 0.0f;
  float subSkill4Value = 0.0f;
  float subSkill5Value = 0.0f;
  VANTLE_FIELDS(id, name, description, attributeId, orderNum, bootCount, skillGroupNumber, skillEffectId,
                skillSubEffectId, attackRangeId, attackTargetTypeId, throughBlockFlag, ignoreTargetFlag,
                targetGimmickFlag, resourceTypeId, effectGroupId, skill1Value, skill2Value, skill3Value, skill4Value,
                skill5Value, subSkill1Value, subSkill2Value, subSkill3Value, subSkill4Value, subSkill5Value)
};

// An active skill of the protagonist, learned or lent by equipment.
struct MasterPlayerSkillDto {
  int id = 0;
  std::string name;
  std::string description;
  int attributeId = 0;
  int skillLevelGroupId = 0;
  int skillEffectId = 0;
  int skillSubEffectId = 0;
  int skillEffectComboTypeId = 0;
  int attackRangeId = 0;
  int attackTargetTypeId = 0;
  bool throughBlockFlag = false;
  int effectGroupId = 0;
  int bootCount = 0;
  float skill1Value = 0.0f;
  float skill2Value = 0.0f;
  float skill3Value = 0.0f;
  float skill4Value = 0.0f;
  float skill5Value = 0.0f;
  float subSkill1Value = 0.0f;
  float subSkill2Value = 0.0f;
  float subSkill3Value = 0.0f;
  float subSkill4Value = 0.0f;
  float subSkill5Value = 0.0f;
  VANTLE_FIELDS(id, name, description, attributeId, skillLevelGroupId, skillEffectId, skillSubEffectId,
                skillEffectComboTypeId, attackRangeId, attackTargetTypeId, throughBlockFlag, effectGroupId, bootCount,
                skill1Value, skill2Value, skill3Value, skill4Value, skill5Value, subSkill1Value, subSkill2Value,
                subSkill3Value, subSkill4Value, subSkill5Value)
};

// What the protagonist's active skill costs at one level.
struct MasterPlayerSkillLevelDto {
  int id = 0;
  int skillLevelNumber = 0;
  int skillLevelGroupId = 0;
  int useBlockCount = 0;  // Skill power spent on one use.
  int nextSkillLevelId = 0;
  bool maxSkillLevelFlag = false;
  VANTLE_FIELDS(id, skillLevelNumber, skillLevelGroupId, useBlockCount, nextSkillLevelId, maxSkillLevelFlag)
};

// A charge skill of the protagonist.
struct MasterPlayerChargeSkillDto {
  int id = 0;
  std::string name;
  std::string description;
  int attributeId = 0;
  int bootCount = 0;  // Charge that sets it off.
  int skillGroupNumber = 0;
  int skillEffectId = 0;
  int skillSubEffectId = 0;
  int attackRangeId = 0;
  int attackTargetTypeId = 0;
  bool throughBlockFlag = false;
  bool ignoreTargetFlag = false;
  bool targetGimmickFlag = false;
  int resourceTypeId = 0;
  int effectGroupId = 0;
  float skill1Value = 0.0f;
  float skill2Value = 0.0f;
  float skill3Value = 0.0f;
  float skill4Value = 0.0f;
  float skill5Value = 0.0f;
  float subSkill1Value = 0.0f;
  float subSkill2Value = 0.0f;
  float subSkill3Value = 0.0f;
  float subSkill4Value = 0.0f;
  float subSkill5Value = 0.0f;
  VANTLE_FIELDS(id, name, description, attributeId, bootCount, skillGroupNumber, skillEffectId, skillSubEffectId,
                attackRangeId, attackTargetTypeId, throughBlockFlag, ignoreTargetFlag, targetGimmickFlag,
                resourceTypeId, effectGroupId, skill1Value, skill2Value, skill3Value, skill4Value, skill5Value,
                subSkill1Value, subSkill2Value, subSkill3Value, subSkill4Value, subSkill5Value)
};

// A skill of an enemy or an NPC.
struct MasterEnemySkillDto {
  int id = 0;
  std::string name;
  std::string description;
  int attributeId = 0;
  int skillEffectId = 0;
  int skillSubEffectId = 0;
  int attackRangeId = 0;
  int attackTargetTypeId = 0;
  bool throughBlockFlag = false;
  bool ignoreTargetFlag = false;
  int effectGroupId = 0;
  int bootCount = 0;
  float skill1Value = 0.0f;
  float skill2Value = 0.0f;
  float skill3Value = 0.0f;
  float skill4Value = 0.0f;
  float skill5Value = 0.0f;
  float subSkill1Value = 0.0f;
  float subSkill2Value = 0.0f;
  float subSkill3Value = 0.0f;
  float subSkill4Value = 0.0f;
  float subSkill5Value = 0.0f;
  VANTLE_FIELDS(id, name, description, attributeId, skillEffectId, skillSubEffectId, attackRangeId, attackTargetTypeId,
                throughBlockFlag, ignoreTargetFlag, effectGroupId, bootCount, skill1Value, skill2Value, skill3Value,
                skill4Value, skill5Value, subSkill1Value, subSkill2Value, subSkill3Value, subSkill4Value,
                subSkill5Value)
};

// Puts one skill into an enemy's repertoire.
struct MasterEnemySkillGroupDto {
  int id = 0;
  std::string skillGroupName;
  int enemySkillGroupId = 0;
  int enemySkillId = 0;
  int priorityNumber = 0;
  int skillRate = 0;  // Weight in the draw.
  VANTLE_FIELDS(id, skillGroupName, enemySkillGroupId, enemySkillId, priorityNumber, skillRate)
};

// One piece of a skill's staging; the rows of an effect group play together.
struct MasterSkillEffectDto {
  int id = 0;
  std::string name;
  int effectGroupId = 0;
  int effectCategoryId = 0;
  int startTime = 0;
  int timingId = 0;  // A MasterSkillEffectTimeDto.
  int assetbundleId = 0;
  std::string soundResourceName;
  int soundId = 0;
  VANTLE_FIELDS(id, name, effectGroupId, effectCategoryId, startTime, timingId, assetbundleId, soundResourceName,
                soundId)
};

// Timing of a staged effect.
struct MasterSkillEffectTimeDto {
  int id = 0;
  std::string name;
  std::string timing;  // A JSON document.
  VANTLE_FIELDS(id, name, timing)
};

// Says how combos strengthen a type of skill effect.
struct MasterSkillEffectInformationDto {
  int id = 0;
  int skillEffectId = 0;
  int skillComboEnhancingId = 0;  // Zero or less if they do not.
  VANTLE_FIELDS(id, skillEffectId, skillComboEnhancingId)
};

// Strength of an effect at each combo count from 2 to 7.
struct MasterSkillComboEnhancingDto {
  int id = 0;
  float enhanceCombo2Value = 0.0f;
  float enhanceCombo3Value = 0.0f;
  float enhanceCombo4Value = 0.0f;
  float enhanceCombo5Value = 0.0f;
  float enhanceCombo6Value = 0.0f;
  float enhanceCombo7Value = 0.0f;
  VANTLE_FIELDS(id, enhanceCombo2Value, enhanceCombo3Value, enhanceCombo4Value, enhanceCombo5Value, enhanceCombo6Value,
                enhanceCombo7Value)
};

}  // namespace Vantle
