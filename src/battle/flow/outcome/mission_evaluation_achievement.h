// Judges the area's extra goals on the final state of the battle.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/current_battle.h"
#include "domain/mission/mission_area_information.h"

namespace Vantle {

class MissionEvaluationAchieveSpecificationBase {
 public:
  // Judges the battle as it stands when asked.
  MissionEvaluationAchieveSpecificationBase(Battle& battle, std::vector<std::string> values)
      : battle(&battle), conditionValues(std::move(values)) {}
  virtual ~MissionEvaluationAchieveSpecificationBase() = default;

  // A condition whose value is not a number is never achieved.
  bool IsAchieved() const;

 protected:
  CurrentBattle Current() const { return CurrentBattle(*battle); }

 private:
  virtual bool Meets(double condition) const = 0;

  Battle* battle;
  std::vector<std::string> conditionValues;
};

// The NPC of that master id is still on the field.
class GuardAchieveSpecification : public MissionEvaluationAchieveSpecificationBase {
  using MissionEvaluationAchieveSpecificationBase::MissionEvaluationAchieveSpecificationBase;
  bool Meets(double condition) const override;
};

// The player has at least that percentage of its hit points left.
class HitpointPercentageAchieveSpecification : public MissionEvaluationAchieveSpecificationBase {
  using MissionEvaluationAchieveSpecificationBase::MissionEvaluationAchieveSpecificationBase;
  bool Meets(double condition) const override;
};

// No wave was cleared later than that turn of the battle.
class WaveTurnCountAchieveSpecification : public MissionEvaluationAchieveSpecificationBase {
  using MissionEvaluationAchieveSpecificationBase::MissionEvaluationAchieveSpecificationBase;
  bool Meets(double condition) const override;
};

// Some route removed at least that many blocks.
class BlockConnectedCountAchieveSpecification : public MissionEvaluationAchieveSpecificationBase {
  using MissionEvaluationAchieveSpecificationBase::MissionEvaluationAchieveSpecificationBase;
  bool Meets(double condition) const override;
};

class MissionEvaluationAchieveSpecificationFactory {
 public:
  // Null for an unknown type.
  std::unique_ptr<MissionEvaluationAchieveSpecificationBase> Create(
      Battle& battle, const MissionEvaluationInformation& condition) const;
};

class AchieveMissionEvaluationService {
 public:
  explicit AchieveMissionEvaluationService(Battle& battle) : battle(&battle) {}

  // One result for each of the area's conditions, in their order.
  std::vector<bool> Achieve(const MissionAreaInformation& area) const;

 private:
  Battle* battle;
};

}  // namespace Vantle
