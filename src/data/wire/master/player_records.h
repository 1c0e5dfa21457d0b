// Master rows for the protagonist's levels, occupations and progress through the game's features.
#pragma once

#include <string>

#include "base/fields.h"

namespace Vantle {

// A player level and the caps that come with it.
struct MasterLevelDto {
  int id = 0;
  std::string name;
  int levelNumber = 0;
  int experience = 0;
  int nextLevelId = 0;
  int maxFriend = 0;
  int maxStamina = 0;
  bool maxLevelFlag = false;
  int maxPartySetNumber = 0;
  int searchMinLevelNum = 0;
  int searchMaxLevelNum = 0;
  int maxDailyStaminaRecoverCount = 0;
  VANTLE_FIELDS(id, name, levelNumber, experience, nextLevelId, maxFriend, maxStamina, maxLevelFlag, maxPartySetNumber,
                searchMinLevelNum, searchMaxLevelNum, maxDailyStaminaRecoverCount)
};

// The protagonist's look for one occupation and sex.
struct MasterPlayerDto {
  int id = 0;
  std::string name;
  int sex = 0;
  int occupationId = 0;
  int assetbundleId = 0;
  int attackSoundId = 0;
  VANTLE_FIELDS(id, name, sex, occupationId, assetbundleId, attackSoundId)
};

// An occupation. Its id is the CharacteristicType value.
struct MasterOccupationDto {
  int id = 0;
  std::string name;
  std::string description;
  int occupationChargeSkillGroupId = 0;
  int synthesisGameMoney = 0;
  VANTLE_FIELDS(id, name, description, occupationChargeSkillGroupId, synthesisGameMoney)
};

// A node of an occupation's rank tree.
struct MasterOccupationRankDto {
  int id = 0;
  int occupationId = 0;
  int rankNumber = 0;
  int experience = 0;
  int nextOccupationRankId = 0;
  std::string name;
  std::string description;
  int hitPoint = 0;
  int attack = 0;
  int defense = 0;
  int recover = 0;
  float dexterity = 0.0f;
  float critical = 0.0f;
  int playerSkillId = 0;
  int skillLevelNumber = 0;
  float synthesisGameMoneyCorrection = 0.0f;
  int givingOccupationRankItemGroupId = 0;
  int occupationMaterialGroupId = 0;
  bool maxRankFlag = false;
  VANTLE_FIELDS(id, occupationId, rankNumber, experience, nextOccupationRankId, name, description, hitPoint, attack,
                defense, recover, dexterity, critical, playerSkillId, skillLevelNumber, synthesisGameMoneyCorrection,
                givingOccupationRankItemGroupId, occupationMaterialGroupId, maxRankFlag)
};

// Something a rank-up or a limit break consumes.
struct MasterOccupationMaterialDto {
  int id = 0;
  int occupationMaterialGroupId = 0;
  int itemId = 0;
  int amount = 0;
  VANTLE_FIELDS(id, occupationMaterialGroupId, itemId, amount)
};

// A limit-break stage of an occupation.
struct MasterOccupationMaximumDto {
  int id = 0;
  int occupationId = 0;
  int rankNumber = 0;
  std::string name;
  std::string description;
  int chargeSkillGroupId = 0;
  int materialGroupId = 0;  // An occupationMaterialGroupId.
  int synthesisGameMoneyCorrection = 0;
  VANTLE_FIELDS(id, occupationId, rankNumber, name, description, chargeSkillGroupId, materialGroupId,
                synthesisGameMoneyCorrection)
};

// Charge skills by suit. Despite the names, each field is a skillGroupNumber.
struct MasterOccupationChargeSkillGroupDto {
  int id = 0;
  int chargeSkillIdSpade = 0;
  int chargeSkillIdDiamond = 0;
  int chargeSkillIdHeart = 0;
  int chargeSkillIdClover = 0;
  int chargeSkillIdNone = 0;
  VANTLE_FIELDS(id, chargeSkillIdSpade, chargeSkillIdDiamond, chargeSkillIdHeart, chargeSkillIdClover,
                chargeSkillIdNone)
};

// A step of the tutorial.
struct MasterTutorialDto {
  int id = 0;
  std::string name;
  int scriptId = 0;
  int nextTutorialId = 0;
  VANTLE_FIELDS(id, name, scriptId, nextTutorialId)
};

// A feature that opens at a player level, and the notice that announces it.
struct MasterFunctionLockDto {
  int id = 0;
  int functionId = 0;
  int levelNumber = 0;
  int orderNumber = 0;
  bool unlockEffectFlag = false;
  int dialogType = 0;
  std::string dialogMessage;
  std::string dialogImageUrl1;
  std::string dialogImageUrl2;
  std::string dialogImageUrl3;
  std::string dialogImageUrl4;
  std::string dialogImageUrl5;
  std::string unlockTitle;
  std::string noticeDialogTitle;
  std::string noticeDialogBody;
  VANTLE_FIELDS(id, functionId, levelNumber, orderNumber, unlockEffectFlag, dialogType, dialogMessage, dialogImageUrl1,
                dialogImageUrl2, dialogImageUrl3, dialogImageUrl4, dialogImageUrl5, unlockTitle, noticeDialogTitle,
                noticeDialogBody)
};

}  // namespace Vantle
