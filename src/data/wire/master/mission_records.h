// Master rows for missions and their areas.
#pragma once

#include <string>

#include "base/fields.h"

namespace Vantle {

// A chapter made of areas.
struct MasterMissionDto {
  int id = 0;
  int missionGroupId = 0;
  std::string name;
  int orderNum = 0;
  int attributeId = 0;
  bool enemyAttributeSpade = false;
  bool enemyAttributeHeart = false;
  bool enemyAttributeClubs = false;
  bool enemyAttributeDiamond = false;
  int nextMissionId = 0;
  int assetbundleId = 0;
  VANTLE_FIELDS(id, missionGroupId, name, orderNum, attributeId, enemyAttributeSpade, enemyAttributeHeart,
                enemyAttributeClubs, enemyAttributeDiamond, nextMissionId, assetbundleId)
};

// One battle of a mission.
struct MasterAreaDto {
  int id = 0;
  std::string name;
  int missionId = 0;
  int useStamina = 0;
  int waveCount = 0;
  int orderNum = 0;  // Position in the mission, from 1.
  bool enemyAttributeSpade = false;
  bool enemyAttributeHeart = false;
  bool enemyAttributeClubs = false;
  bool enemyAttributeDiamond = false;
  int nextAreaId = 0;
  int blockTypeId1 = 0;
  int blockTypeId2 = 0;
  int blockTypeId3 = 0;
  int blockTypeId4 = 0;
  int dropMinPlayerExperience = 0;
  int dropMaxPlayerExperience = 0;
  int dropMinGameMoney = 0;
  int dropMaxGameMoney = 0;
  std::string limitTime;
  int areaStartStoryId = 0;
  int bossStoryId = 0;
  int areaClearStoryId = 0;
  int areaEvaluationPointId1 = 0;
  int areaEvaluationPointId2 = 0;
  int areaEvaluationPointId3 = 0;
  int evaluationItemGroupId = 0;
  int requirementLevel = 0;
  int useItemId = 0;
  int useItemCategoryId = 0;
  int useAmount = 0;
  int assetbundleId = 0;
  int bgmId = 0;
  std::string created;
  std::string modified;
  bool deleted = false;
  VANTLE_FIELDS(id, name, missionId, useStamina, waveCount, orderNum, enemyAttributeSpade, enemyAttributeHeart,
                enemyAttributeClubs, enemyAttributeDiamond, nextAreaId, blockTypeId1, blockTypeId2, blockTypeId3,
                blockTypeId4, dropMinPlayerExperience, dropMaxPlayerExperience, dropMinGameMoney, dropMaxGameMoney,
                limitTime, areaStartStoryId, bossStoryId, areaClearStoryId, areaEvaluationPointId1,
                areaEvaluationPointId2, areaEvaluationPointId3, evaluationItemGroupId, requirementLevel, useItemId,
                useItemCategoryId, useAmount, assetbundleId, bgmId, created, modified, deleted)
};

// A challenge set by an area. The extension values are its parameters.
struct MasterAreaEvaluationPointDto {
  int id = 0;
  int evaluationTypeId = 0;
  std::string name;
  std::string extentionValue1;
  std::string extentionValue2;
  std::string extentionValue3;
  VANTLE_FIELDS(id, evaluationTypeId, name, extentionValue1, extentionValue2, extentionValue3)
};

// A prize for meeting an area's challenges.
struct MasterAreaEvaluationPointItemDto {
  int id = 0;
  int evaluationItemGroupId = 0;
  int itemId = 0;
  int itemCategoryId = 0;
  int amount = 0;
  int characterLevelNumber = 0;
  int skillLevelNumber = 0;
  VANTLE_FIELDS(id, evaluationItemGroupId, itemId, itemCategoryId, amount, characterLevelNumber, skillLevelNumber)
};

// Puts an area into a bonus group.
struct MasterAreaBonusGroupDto {
  int id = 0;
  std::string name;
  int areaBonusGroupId = 0;
  int areaId = 0;
  VANTLE_FIELDS(id, name, areaBonusGroupId, areaId)
};

// A bonus running on a group of areas. Comes with the login, not with the master download.
struct MasterAreaBonusInformationDto {
  int id = 0;
  std::string name;
  int bonusType = 0;
  int areaBonusGroupId = 0;
  float magnification = 0.0f;
  std::string startTime;
  std::string endTime;
  VANTLE_FIELDS(id, name, bonusType, areaBonusGroupId, magnification, startTime, endTime)
};

// An enemy advertised in an area's details.
struct AreaEnemyDto {
  int areaId = 0;
  int enemyId = 0;
  bool bossFlag = false;
  VANTLE_FIELDS(areaId, enemyId, bossFlag)
};

// An item or member advertised in an area's details.
struct AreaItemDto {
  int areaId = 0;
  int itemId = 0;
  int itemCategoryId = 0;
  VANTLE_FIELDS(areaId, itemId, itemCategoryId)
};

// Where an item can be farmed.
struct MasterItemDropAreaDto {
  int id = 0;
  int itemId = 0;
  int missionId = 0;
  int areaId = 0;
  int orderNumber = 0;
  VANTLE_FIELDS(id, itemId, missionId, areaId, orderNumber)
};

// A wave as the server keeps it. Battles get theirs from the start reply.
struct MasterAreaWaveDto {
  int id = 0;
  int areaId = 0;
  int areaWaveGroupId = 0;
  int waveTypeId = 0;
  std::string created;
  std::string modified;
  bool deleted = false;
  VANTLE_FIELDS(id, areaId, areaWaveGroupId, waveTypeId, created, modified, deleted)
};

// A possible drop as the server keeps it.
struct MasterAreaWaveEnemyItemDto {
  int id = 0;
  int areaWaveEnemyItemGroupId = 0;
  int itemId = 0;
  int itemCategoryId = 0;
  int amount = 0;
  int probabilityValue = 0;
  int characterLevelNumber = 0;
  int skillLevelNumber = 0;
  VANTLE_FIELDS(id, areaWaveEnemyItemGroupId, itemId, itemCategoryId, amount, probabilityValue, characterLevelNumber,
                skillLevelNumber)
};

// When an event mission opens, as the server keeps it.
struct MasterEventMissionScheduleDto {
  int id = 0;
  int eventMissionId = 0;
  std::string name;
  int challengeLimit = 0;
  int requiredKeyNum = 0;
  int missionType = 0;
  int occupationId = 0;
  std::string startDate;
  std::string endDate;
  std::string startTime;
  std::string endTime;
  int dayOfWeek = 0;
  VANTLE_FIELDS(id, eventMissionId, name, challengeLimit, requiredKeyNum, missionType, occupationId, startDate, endDate,
                startTime, endTime, dayOfWeek)
};

}  // namespace Vantle
