#pragma once

// What the characteristic screens show: lists, comparisons, and the checks and results of reinforcement and limit
// break.

#include "domain/characteristic/characteristic_rank_node.h"
#include "domain/item/material_payload.h"
#include "domain/player/player.h"

namespace Vantle {

struct CharacteristicPayload {
  std::shared_ptr<PlayerCharacteristic> Characteristic;
  std::string EffectiveCharacteristicName;  // Of the type that this one is strong against; may be empty.
};

class CharacteristicPayloadFactory {
 public:
  std::shared_ptr<CharacteristicPayload> Create(const std::shared_ptr<PlayerCharacteristic>& characteristic) const;
};

struct CharacteristicListPayload {
  std::shared_ptr<CharacteristicPayload> CurrentCharacteristic;
  SharedList<CharacteristicPayload> Characteristics;
};

struct CharacteristicDetailPayload {
  std::shared_ptr<CharacteristicPayload> Characteristic;
  SharedList<CharacteristicRankNodePayload> RankNodes;
};

struct ChangeCharacteristicPayload {
  std::shared_ptr<CharacteristicPayload> Before;
  std::shared_ptr<CharacteristicPayload> After;
};

struct CharacteristicChangedDifferencePayload {
  std::shared_ptr<CharacteristicPayload> CharacteristicBefore;
  std::shared_ptr<CharacteristicPayload> CharacteristicAfter;
  int HitpointDifference = 0;
  int AttackPowerDifference = 0;
  int RecoveryPowerDifference = 0;
  int DefenceDifference = 0;
  float EvasionRateDifference = 0.0f;
  float CriticalRateDifference = 0.0f;
};

using CharacteristicReinforcementMaterialPayload = MaterialPayload;
using CharacteristicReinforcementMaterialPayloadFactory = MaterialPayloadFactory;

// Neither check has a status for money: the screen compares the player's with Cost.
enum class CharacteristicReinforcementConditionStatus : int { None = 0, Possible = 1, LackMaterial = 2 };

struct CharacteristicReinforcementConditionPayload {
  CharacteristicReinforcementConditionStatus Status = CharacteristicReinforcementConditionStatus::None;
  int Cost = 0;
  std::shared_ptr<Vantle::Player> Player;
  SharedList<CharacteristicReinforcementMaterialPayload> Materials;
};

// Error: no limit guards the next rank.
enum class CharacteristicLimitBreakthroughConditionStatus : int { None = 0, Error = 1, Possible = 2, LackMaterial = 3 };

struct CharacteristicLimitBreakthroughConditionPayload {
  CharacteristicLimitBreakthroughConditionStatus Status = CharacteristicLimitBreakthroughConditionStatus::None;
  int Cost = 0;
  std::shared_ptr<Vantle::Player> Player;                                           // Absent for Error.
  std::optional<SharedList<CharacteristicReinforcementMaterialPayload>> Materials;  // Absent for Error.
};

struct ReinforceCharacteristicResultPayload {
  std::shared_ptr<CharacteristicPayload> Characteristic;
  std::shared_ptr<CharacteristicRankNodePayload> RankNode;
  std::shared_ptr<CharacteristicRankNodePayload> NextRankNode;  // Null at the top.
  int Money = 0;                                                // What is left.
};

struct BreakCharacteristicLimitResultPayload {
  std::shared_ptr<CharacteristicPayload> Characteristic;
  std::shared_ptr<CharacteristicRankNodePayload> CurrentRankNode;  // The rank that was unlocked.
  SharedList<CharacteristicRankNodePayload> AddedRankNodes;        // Those after it, up to the next limit.
  int Money = 0;                                                   // What is left.
};

}  // namespace Vantle
