// What the server keeps about a player.
#pragma once

#include <string>

#include "base/fields.h"

namespace Vantle {

// The account.
struct UserDto {
  int id = 0;
  int attributeId = 0;
  std::string searchUserId;
  std::string invitationKey;
  std::string serviceKey;  // A credential: never log it.
  std::string name;
  int stamina = 0;
  std::string staminaTime;  // Unix seconds of the last recovery.
  int gameMoney = 0;
  int chargeMoney = 0;  // Diamonds.
  int gachaPoint = 0;
  bool registrationEndFlag = false;
  int sex = 0;
  int levelId = 0;
  int levelExperience = 0;
  int partySetNumber = 0;
  int maxCharacterBoxCount = 0;
  int maxPlayerEquipmentBoxCount = 0;
  int dailyStaminaRecoverCount = 0;
  int supportUserCharacterId = 0;
  bool supportFixedFlg = false;
  bool deleteIngameSessionFlag = false;  // Tells the client to drop its battle checkpoint.
  std::string lastDate;
  VANTLE_FIELDS(id, attributeId, searchUserId, invitationKey, serviceKey, name, stamina, staminaTime, gameMoney,
                chargeMoney, gachaPoint, registrationEndFlag, sex, levelId, levelExperience, partySetNumber,
                maxCharacterBoxCount, maxPlayerEquipmentBoxCount, dailyStaminaRecoverCount, supportUserCharacterId,
                supportFixedFlg, deleteIngameSessionFlag, lastDate)
};

// What players see of each other.
struct UserInformationDto {
  int userId = 0;
  int searchUserId = 0;
  std::string userName;
  std::string comment;
  int userLevelNumber = 0;
  int characterId = 0;
  int characterLevelNumber = 0;
  int characterSkillLevelNumber = 0;
  int characterLimitBreakValue = 0;
  std::string lastPlayedUnixTime;  // Unix seconds.
  std::string lastPlayed;
  bool registrationEndFlag = false;
  int occupationId = 0;
  int friendStatus = 0;
  VANTLE_FIELDS(userId, searchUserId, userName, comment, userLevelNumber, characterId, characterLevelNumber,
                characterSkillLevelNumber, characterLimitBreakValue, lastPlayedUnixTime, lastPlayed,
                registrationEndFlag, occupationId, friendStatus)
};

// An owned member.
struct UserCharacterDto {
  int id = 0;
  int itemId = 0;
  int characterId = 0;
  int characterLevelNumber = 0;
  int characterLevelExperience = 0;
  float hitPointCorrectionValue = 0.0f;
  float attackCorrectionValue = 0.0f;
  float defenseCorrectionValue = 0.0f;
  float recoverCorrectionValue = 0.0f;
  float dexterityCorrectionValue = 0.0f;
  int skillLevelNumber = 0;
  int chargeSkillLevelNumber = 0;
  int fortuneValue = 0;  // Luck.
  int limitBreakValue = 0;
  bool favoriteFlag = false;  // Protected.
  bool isNewCharacter = false;
  bool gachaSpecialEffectFlg = false;
  VANTLE_FIELDS(id, itemId, characterId, characterLevelNumber, characterLevelExperience, hitPointCorrectionValue,
                attackCorrectionValue, defenseCorrectionValue, recoverCorrectionValue, dexterityCorrectionValue,
                skillLevelNumber, chargeSkillLevelNumber, fortuneValue, limitBreakValue, favoriteFlag, isNewCharacter,
                gachaSpecialEffectFlg)
};

// A filled slot of a team.
struct UserCharacterPartyDto {
  int userCharacterId = 0;
  int setNumber = 0;
  int orderNumber = 0;
  VANTLE_FIELDS(userCharacterId, setNumber, orderNumber)
};

// What the protagonist brings to a team.
struct UserPlayerSetDto {
  int occupationId = 0;
  int userEquipmentId = 0;
  int setNumber = 0;
  int userPlayerSkillId = 0;
  VANTLE_FIELDS(occupationId, userEquipmentId, setNumber, userPlayerSkillId)
};

// An owned piece of equipment.
struct UserEquipmentDto {
  int id = 0;
  int userId = 0;
  int itemId = 0;
  int equipmentId = 0;
  int equipmentLevelNumber = 0;
  int equipmentPassiveSkillId = 0;
  bool isNewEquipment = false;
  int favoriteFlag = 0;  // Protected. A number here, a boolean everywhere else.
  VANTLE_FIELDS(id, userId, itemId, equipmentId, equipmentLevelNumber, equipmentPassiveSkillId, isNewEquipment,
                favoriteFlag)
};

// A stack of items.
struct UserItemDto {
  int id = 0;
  int userId = 0;
  int itemId = 0;
  int amount = 0;  // The total or the gain, depending on the reply.
  bool isNewItem = false;
  int deleted = 0;
  VANTLE_FIELDS(id, userId, itemId, amount, isNewItem, deleted)
};

// An owned recipe.
struct UserRecipeDto {
  int id = 0;
  int userId = 0;
  int itemId = 0;
  int recipeId = 0;
  VANTLE_FIELDS(id, userId, itemId, recipeId)
};

// Progress in an occupation.
struct UserOccupationDto {
  int id = 0;
  int userId = 0;
  int occupationId = 0;
  int rankNumber = 0;
  int experience = 0;
  int latestOccupationMaximumId = 0;
  VANTLE_FIELDS(id, userId, occupationId, rankNumber, experience, latestOccupationMaximumId)
};

// An active skill that the protagonist has learned.
struct UserPlayerSkillDto {
  int id = 0;
  int userId = 0;
  int occupationId = 0;
  int playerSkillId = 0;
  int skillLevelNumber = 0;
  VANTLE_FIELDS(id, userId, occupationId, playerSkillId, skillLevelNumber)
};

// Progress in a mission.
struct UserMissionDto {
  int id = 0;
  int userId = 0;
  int missionId = 0;
  int status = 0;  // A MissionStatus.
  std::string created;
  std::string modified;
  VANTLE_FIELDS(id, userId, missionId, status, created, modified)
};

// Progress in an area.
struct UserAreaDto {
  int id = 0;
  int userId = 0;
  int areaId = 0;
  int status = 0;  // An AreaStatus.
  int evaluationStatus = 0;
  std::string created;
  std::string modified;
  bool deleated = false;
  VANTLE_FIELDS(id, userId, areaId, status, evaluationStatus, created, modified, deleated)
};

// State of a level-locked feature.
struct UserFunctionUnlockDto {
  int id = 0;
  int functionLockId = 0;
  int status = 0;
  VANTLE_FIELDS(id, functionLockId, status)
};

// The tutorial step that the player has reached.
struct UserTutorialDto {
  int id = 0;
  int tutorialId = 0;
  int status = 0;
  int deleted = 0;
  VANTLE_FIELDS(id, tutorialId, status, deleted)
};

// Draws made on one gacha.
struct UserGachaDto {
  int id = 0;
  int userId = 0;
  int gachaId = 0;
  int count = 0;
  std::string executeTime;
  VANTLE_FIELDS(id, userId, gachaId, count, executeTime)
};

// A book page that the player has filled.
struct UserCharacterBookDto {
  int characterId = 0;
  int bookNumber = 0;
  std::string created;
  VANTLE_FIELDS(characterId, bookNumber, created)
};

// A campaign day that the player has been given.
struct UserLoginBonusDetailDto {
  int id = 0;
  int loginBonusDetailId = 0;
  int bonusStatus = 0;  // 1 if given at this very login.
  VANTLE_FIELDS(id, loginBonusDetailId, bonusStatus)
};

// A calendar day that the player has been given.
struct UserLoginDailyBonusDayDto {
  int id = 0;
  int loginDailyBonusDayId = 0;
  int bonusStatus = 0;  // 1 if given at this very login.
  VANTLE_FIELDS(id, loginDailyBonusDayId, bonusStatus)
};

// How often a diamond pack was bought.
struct UserPaymentDto {
  int id = 0;
  int userId = 0;
  int paymentId = 0;
  int amount = 0;
  VANTLE_FIELDS(id, userId, paymentId, amount)
};

// A present waiting in the box.
struct UserMailDto {
  int id = 0;
  int sendUserId = 0;
  int receiveUserId = 0;
  std::string subject;
  std::string body;
  int sendUserTypeId = 0;
  int itemCategoryId = 0;
  int itemId = 0;
  int amount = 0;
  int characterLevelNumber = 0;
  int characterLevelExperience = 0;
  int characterSkillLevelNumber = 0;
  int status = 0;
  std::string receivedDate;
  std::string limitDate;
  VANTLE_FIELDS(id, sendUserId, receiveUserId, subject, body, sendUserTypeId, itemCategoryId, itemId, amount,
                characterLevelNumber, characterLevelExperience, characterSkillLevelNumber, status, receivedDate,
                limitDate)
};

// A present that was collected.
struct LogUserMailDto {
  int sendUserId = 0;
  int receiveUserId = 0;
  std::string subject;
  std::string body;
  int sendUserTypeId = 0;
  int itemCategoryId = 0;
  int itemId = 0;
  int amount = 0;
  int characterLevelNumber = 0;
  int characterLevelExperience = 0;
  int characterSkillLevelNumber = 0;
  int changeType = 0;
  int readTypeId = 0;
  std::string receivedDate;
  std::string limitDate;
  VANTLE_FIELDS(sendUserId, receiveUserId, subject, body, sendUserTypeId, itemCategoryId, itemId, amount,
                characterLevelNumber, characterLevelExperience, characterSkillLevelNumber, changeType, readTypeId,
                receivedDate, limitDate)
};

// The account's take-over key.
struct UserBackupDto {
  int id = 0;
  std::string backupKey;  // A credential: never log it.
  bool isPasswordEdited = false;
  VANTLE_FIELDS(id, backupKey, isPasswordEdited)
};

// Points earned by lending the support member since the last login.
struct UserFriendPointMessageDto {
  int supportCount = 0;
  int givingGachaPoint = 0;
  VANTLE_FIELDS(supportCount, givingGachaPoint)
};

// An owned automaton. No reply carries one.
struct UserAutomataDto {
  int id = 0;
  int userId = 0;
  int itemId = 0;
  int automataId = 0;
  int hitPoint = 0;
  std::string created;
  VANTLE_FIELDS(id, userId, itemId, automataId, hitPoint, created)
};

}  // namespace Vantle
