// Master rows for what stands on the battle field.
#pragma once

#include <string>

#include "base/fields.h"

namespace Vantle {

// A kind of enemy or NPC. Its stats are base values that the level row scales.
struct MasterEnemyDto {
  // Zero is the in-class default, so a row that was never filled in has id 0.
  int id = 0;
  int itemId = 0;
  std::string name;
  std::string description;
  int attributeId = 0;
  int skillId = 0;
  // Matches enemySkillGroupId in MasterEnemySkillGroupDto, not that row's own id. Several rows can
  // share the number, each adding one skill, so this field stands for a repertoire rather than a
  // single skill.
  int enemySkillGroupId = 0;
  int emergencyEnemySkillGroupId = 0;  // Zero if it has no emergency pattern.
  // Pairs with enemyLevelNumber to pick the MasterEnemyLevelDto row; the group alone can match one
  // row per level.
  int enemyLevelGroupId = 0;
  int enemyTypeId = 0;  // 2 for an NPC.
  int hitPoint = 0;
  int attack = 0;
  int defense = 0;
  int recover = 0;
  float dexterity = 0.0f;  // Evasion rate.
  float critical = 0.0f;
  int widthSizeValue = 0;  // In cells, like the height.
  int heightSizeValue = 0;
  int occupationId = 0;
  int walkCount = 0;
  int actionPatternTypeId = 0;
  int emergencyPatternTypeId = 0;
  bool inAreaAliveFlag = false;
  bool trackFlag = false;
  int iconAssetbundleId = 0;
  int assetbundleId = 0;
  // Both stamps stay plain text here; nothing in the row parses or checks them.
  std::string created;
  std::string modified;
  // The list repeats the members in declaration order. A field added above must be named here too,
  // or the macro never receives it.
  VANTLE_FIELDS(id, itemId, name, description, attributeId, skillId, enemySkillGroupId, emergencyEnemySkillGroupId,
                enemyLevelGroupId, enemyTypeId, hitPoint, attack, defense, recover, dexterity, critical, widthSizeValue,
                heightSizeValue, occupationId, walkCount, actionPatternTypeId, emergencyPatternTypeId, inAreaAliveFlag,
                trackFlag, iconAssetbundleId, assetbundleId, created, modified)
};

// Factors on an enemy's base stats at one level.
struct MasterEnemyLevelDto {
  int id = 0;
  std::string name;
  int enemyLevelGroupId = 0;
  int enemyLevelNumber = 0;
  // A factor, not an amount to add: a base hitPoint of 200 with 1.5 here gives 300. The default
  // 0.0 is not neutral, since it scales the stat to 0; leaving a stat unchanged takes 1.0. The
  // base is an int and the factor a float, so the product is a float and may carry a fraction.
  float hitPointCorrectionValue = 0.0f;
  float attackCorrectionValue = 0.0f;
  float defenseCorrectionValue = 0.0f;
  float recoverCorrectionValue = 0.0f;
  float dexterityCorrectionValue = 0.0f;
  float criticalCorrectionValue = 0.0f;
  VANTLE_FIELDS(id, name, enemyLevelGroupId, enemyLevelNumber, hitPointCorrectionValue, attackCorrectionValue,
                defenseCorrectionValue, recoverCorrectionValue, dexterityCorrectionValue, criticalCorrectionValue)
};

// A kind of trap or device.
struct MasterGimmickDto {
  int id = 0;
  std::string name;
  int settingId = 0;
  int bootTypeId = 0;
  int enableTypeId = 0;
  int widthSizeValue = 0;
  int heightSizeValue = 0;
  int direction = 0;
  int attackerTargetTypeId = 0;
  int targetId = 0;
  int bootSpan = 0;
  int disappearanceTurn = 0;
  bool oneTimeFlag = false;
  int hitPoint = 0;
  int attack = 0;
  int recover = 0;
  int attackRangeId = 0;
  bool throughBlockFlag = false;
  int attackTargetTypeId = 0;
  int effectId = 0;
  int subEffectId = 0;
  int skillEffectComboTypeId = 0;
  // Matches effectGroupId in MasterSkillEffectDto, which several staging rows can share; it is
  // separate from effectId and its values.
  int effectGroupId = 0;
  // These five belong to effectId and the next five to subEffectId. Being floats, they hold whole
  // numbers exactly only up to 16777216; 16777217 would be stored as 16777216.
  float effect1Value = 0.0f;
  float effect2Value = 0.0f;
  float effect3Value = 0.0f;
  float effect4Value = 0.0f;
  float effect5Value = 0.0f;
  float subEffect1Value = 0.0f;
  float subEffect2Value = 0.0f;
  float subEffect3Value = 0.0f;
  float subEffect4Value = 0.0f;
  float subEffect5Value = 0.0f;
  float rotateX = 0.0f;
  float rotateY = 0.0f;
  float rotateZ = 0.0f;
  float positionX = 0.0f;
  float positionY = 0.0f;
  float positionZ = 0.0f;
  int assetbundleId = 0;
  int soundId = 0;
  // Both runs of numbered values are spelled out one by one, so a sixth value would need its own
  // member and its own entry here.
  VANTLE_FIELDS(id, name, settingId, bootTypeId, enableTypeId, widthSizeValue, heightSizeValue, direction,
                attackerTargetTypeId, targetId, bootSpan, disappearanceTurn, oneTimeFlag, hitPoint, attack, recover,
                attackRangeId, throughBlockFlag, attackTargetTypeId, effectId, subEffectId, skillEffectComboTypeId,
                effectGroupId, effect1Value, effect2Value, effect3Value, effect4Value, effect5Value, subEffect1Value,
                subEffect2Value, subEffect3Value, subEffect4Value, subEffect5Value, rotateX, rotateY, rotateZ,
                positionX, positionY, positionZ, assetbundleId, soundId)
};

// A kind of obstacle.
struct MasterBarricadeDto {
  int id = 0;
  std::string name;
  // The default size is 0 by 0, so an unfilled row covers no cells.
  int widthSizeValue = 0;
  int heightSizeValue = 0;
  bool blockFlag = false;
  float rotateX = 0.0f;
  float rotateY = 0.0f;
  float rotateZ = 0.0f;
  float positionX = 0.0f;
  float positionY = 0.0f;
  float positionZ = 0.0f;
  int assetbundleId = 0;
  VANTLE_FIELDS(id, name, widthSizeValue, heightSizeValue, blockFlag, rotateX, rotateY, rotateZ, positionX, positionY,
                positionZ, assetbundleId)
};

// A kind of pick-up lying on the board.
struct MasterFieldItemDto {
  int id = 0;
  std::string name;
  int widthSizeValue = 0;
  int heightSizeValue = 0;
  int effectId = 0;
  // Parameters of effectId. Unlike a gimmick, a pick-up has no sub-effect and so no second set.
  float effect1Value = 0.0f;
  float effect2Value = 0.0f;
  float effect3Value = 0.0f;
  float effect4Value = 0.0f;
  float effect5Value = 0.0f;
  float rotateX = 0.0f;
  float rotateY = 0.0f;
  float rotateZ = 0.0f;
  float positionX = 0.0f;
  float positionY = 0.0f;
  float positionZ = 0.0f;
  int assetbundleId = 0;
  VANTLE_FIELDS(id, name, widthSizeValue, heightSizeValue, effectId, effect1Value, effect2Value, effect3Value,
                effect4Value, effect5Value, rotateX, rotateY, rotateZ, positionX, positionY, positionZ, assetbundleId)
};

}  // namespace Vantle
