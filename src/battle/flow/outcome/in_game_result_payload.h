// What a won battle earned, and the player's values from before it for the result screen to count up from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums/battle_enums.h"
#include "data/wire/user_records.h"
#include "domain/friend/friend_information.h"
#include "domain/mission/mission_area_information.h"
#include "domain/player/player.h"

namespace Vantle {

struct RewardItem {
  int ItemsId = 0;
  bool IsNewItem = false;
  int Amount = 0;
};

struct RewardCharacter {
  int CharacterId = 0;
  bool IsNewCharacter = false;
};

struct RewardAutomataParts {
  int AutomataPartsId = 0;
};

class RewardItemsFactory {
 public:
  RewardItem Create(const UserItemDto& row) const { return {row.itemId, row.isNewItem, row.amount}; }
};

class RewardCharacterFactory {
 public:
  RewardCharacter Create(const UserCharacterDto& row) const { return {row.characterId, row.isNewCharacter}; }
};

struct InGameResultPayload {
  std::shared_ptr<Vantle::Player> Player;  // With the rewards already credited.
  std::string AreaName;
  int MoneyReward = 0;
  int BeforeMoney = 0;
  int ExperiencePoint = 0;
  int BeforeLevel = 0;
  Vantle::ExperiencePoint BeforeExperiencePoint;
  ActionPoint BeforeActionPoint;
  int BeforeMaxFriendCount = 0;
  std::vector<RewardItem> Items;
  std::vector<RewardCharacter> Characters;
  std::shared_ptr<SupportPlayerInformation> SupportPlayer;  // Null after a battle without one.
  std::shared_ptr<MissionAreaInformation> MissionArea;      // Already marked as cleared.
  std::vector<bool> EvaluationResults;
  ResultEvaluationRewardStatus EvaluationRewardStatus = ResultEvaluationRewardStatus::None;
  int Stamina = 0;
  std::string StaminaTime;
  bool NewUserMission = false;           // The clear of a normal area opened a mission.
  bool NewMissionAreaClearFlag = false;  // It was the area's first clear.
};

}  // namespace Vantle
