#pragma once

// The extra goals of an area's battle, and what meeting all of them earns once.

#include <string>

#include "base/fields.h"
#include "domain/item/item_information.h"

namespace Vantle {

struct MasterAreaEvaluationPointItemDto;

enum class MissionEvaluationStatus : int { None = 0, NotAchieved = 1, Achieved = 2 };

// Each with the meaning of the first condition value.
enum class MissionEvaluationType : int {
  Guard = 1,                // The master enemy id of a non-player character that must survive.
  HitpointPercentage = 2,   // The least percentage of hit points to finish with.
  WaveTurnCount = 3,        // The most turns that a wave may take.
  BlockConnectedCount = 4,  // How many blocks one route must remove.
};

struct MissionEvaluationInformation {
  std::string Name;
  MissionEvaluationType Type{};
  std::vector<std::string> ConditionValues;  // Always three.
  VANTLE_FIELDS(Name, Type, ConditionValues)
};

struct EvaluationRewardInformation {
  int ItemId = 0;
  int Count = 0;
  VANTLE_FIELDS(ItemId, Count)
};

struct MissionEvaluationRewardInformation {
  int Id = 0;
  int ItemId = 0;
  Vantle::ItemCategory ItemCategory = Vantle::ItemCategory::None;
  int ItemCount = 0;
};

class MissionEvaluationInformationFactory {
 public:
  // Null when there is no such evaluation point.
  std::shared_ptr<MissionEvaluationInformation> Create(int evaluationPointId) const;
};

class EvaluationRewardInformationFactory {
 public:
  std::shared_ptr<EvaluationRewardInformation> Create(const MasterAreaEvaluationPointItemDto& row) const;
};

}  // namespace Vantle
