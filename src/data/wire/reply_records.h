// Rows that exist only inside replies: the waves of a battle, events and mandates.
#pragma once

#include <string>

#include "base/fields.h"

namespace Vantle {

// A wave of the area being started.
struct InGameAreaWaveDto {
  int id = 0;
  int waveTypeId = 0;
  int areaWavePuzzleFieldId = 0;
  std::string fieldData;  // The layout, as a JSON document.
  int orderNumber = 0;    // From 1.
  int turnCount = 0;
  VANTLE_FIELDS(id, waveTypeId, areaWavePuzzleFieldId, fieldData, orderNumber, turnCount)
};

// An enemy or NPC that a wave's layout refers to by areaWaveEnemyId.
struct InGameAreaWaveEnemyDto {
  int areaWaveEnemyId = 0;
  int areaWaveId = 0;
  int enemyId = 0;
  int enemyLevelNumber = 0;
  int dropGameMoney = 0;
  int gameAreaWaveEnemyItemId = 0;  // It drops every item row with the same value.
  bool bossFlag = false;
  int attackTargetTypeId = 0;
  VANTLE_FIELDS(areaWaveEnemyId, areaWaveId, enemyId, enemyLevelNumber, dropGameMoney, gameAreaWaveEnemyItemId,
                bossFlag, attackTargetTypeId)
};

// A drop, already decided by the server.
struct InGameAreaWaveEnemyItemDto {
  int gameAreaWaveEnemyItemId = 0;
  int id = 0;
  int itemId = 0;
  int itemCategoryId = 0;
  int amount = 0;
  int characterLevelId = 0;
  VANTLE_FIELDS(gameAreaWaveEnemyItemId, id, itemId, itemCategoryId, amount, characterLevelId)
};

// An open event mission together with the player's progress in it.
struct EventMissonDto {
  int id = 0;
  std::string name;
  int attributeId = 0;
  bool enemyAttributeSpade = false;
  bool enemyAttributeHeart = false;
  bool enemyAttributeClubs = false;
  bool enemyAttributeDiamond = false;
  int missionType = 0;
  std::string startDate;
  std::string endDate;
  int dayOfWeek = 0;
  int dailyChallengeLimit = 0;
  int dailyPlayCount = 0;
  int status = 0;
  bool useKeyFlag = false;
  int assetbundleId = 0;
  VANTLE_FIELDS(id, name, attributeId, enemyAttributeSpade, enemyAttributeHeart, enemyAttributeClubs,
                enemyAttributeDiamond, missionType, startDate, endDate, dayOfWeek, dailyChallengeLimit, dailyPlayCount,
                status, useKeyFlag, assetbundleId)
};

// An area of an event together with the player's progress in it.
struct EventAreaDto {
  int id = 0;
  int missionId = 0;
  int storyId = 0;
  int orderNum = 0;
  int attributeId = 0;
  bool enemyAttributeSpade = false;
  bool enemyAttributeHeart = false;
  bool enemyAttributeClubs = false;
  bool enemyAttributeDiamond = false;
  std::string name;
  int useStamina = 0;
  int waveCount = 0;
  int status = 0;
  int requirementLevel = 0;
  int evaluationStatus = 0;
  int areaStartStoryId = 0;
  int bossStoryId = 0;
  int areaClearStoryId = 0;
  int areaEvaluationPointId1 = 0;
  int areaEvaluationPointId2 = 0;
  int areaEvaluationPointId3 = 0;
  int evaluationItemGroupId = 0;
  int useItemId = 0;
  int useItemCategoryId = 0;
  int useAmount = 0;
  int assetbundleId = 0;
  int bgmId = 0;
  VANTLE_FIELDS(id, missionId, storyId, orderNum, attributeId, enemyAttributeSpade, enemyAttributeHeart,
                enemyAttributeClubs, enemyAttributeDiamond, name, useStamina, waveCount, status, requirementLevel,
                evaluationStatus, areaStartStoryId, bossStoryId, areaClearStoryId, areaEvaluationPointId1,
                areaEvaluationPointId2, areaEvaluationPointId3, evaluationItemGroupId, useItemId, useItemCategoryId,
                useAmount, assetbundleId, bgmId)
};

// A mandate together with the player's progress in it.
struct OrderInformationDto {
  int id = 0;
  std::string name;
  std::string content;
  int orderType = 0;
  int orderStatus = 0;  // 1 open, 2 completed, 3 reward collected.
  int orderResult = 0;  // Progress towards the goal.
  int orderResultGoal = 0;
  int orderItemGroupId = 0;
  std::string startDate;
  std::string completeDate;
  std::string receivedDate;
  std::string limitDate;
  std::string extentionValue1;
  std::string extentionValue2;
  std::string extentionValue3;
  VANTLE_FIELDS(id, name, content, orderType, orderStatus, orderResult, orderResultGoal, orderItemGroupId, startDate,
                completeDate, receivedDate, limitDate, extentionValue1, extentionValue2, extentionValue3)
};

// A scripted tutorial board. No reply carries one.
struct TutorialInGameAreaWaveFieldDto {
  int areaWaveId = 0;
  std::string puzzleBoard;
  std::string forcedInstruction;
  VANTLE_FIELDS(areaWaveId, puzzleBoard, forcedInstruction)
};

}  // namespace Vantle
