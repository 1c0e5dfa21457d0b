/*
 * Turns each of an area's conditions into a specification object and asks it whether the battle
 * meets it. The base class parses the condition's value, and the derived classes compare that
 * number with the field, the hit points or the statistics.
 */
#include "battle/flow/outcome/mission_evaluation_achievement.h"

#include <algorithm>
#include <charconv>

#include "base/text.h"
#include "battle/rules/current_battle.h"

namespace Vantle {

// Only the first value counts. A missing or unparsable one returns false before Meets is called,
// so the derived classes always get a parsed number.
bool MissionEvaluationAchieveSpecificationBase::IsAchieved() const {
  if (conditionValues.empty()) return false;
  const std::string_view text = Trim(conditionValues.front());
  double condition = 0.0;
  return std::from_chars(text.data(), text.data() + text.size(), condition).ec == std::errc() && Meets(condition);
}

// With no NPC on the field nothing matches and the goal is missed.
bool GuardAchieveSpecification::Meets(double condition) const {
  return std::ranges::any_of(Current().Field->NonPlayerCharacters,
                             [&](const CharacterPtr& npc) { return npc->CharacterId == condition; });
}

// In whole hit points: the share as a float, times 100, puts 53 of 100 just below 53 percent.
bool HitpointPercentageAchieveSpecification::Meets(double condition) const {
  const Hitpoint& hitpoint = Current().Player->Hitpoint;
  // With a maximum of 0 both sides below would be 0 and every percentage would pass. For a
  // condition of 53, 53 of 100 gives 5300 >= 5300 and passes, while 52 gives 5200 and fails.
  if (hitpoint.Max == 0) return condition <= 0.0;
  return static_cast<double>(hitpoint.Value) * 100.0 >= condition * static_cast<double>(hitpoint.Max);
}

// The limit itself still passes: clears at turns 3 and 7 meet 7 but not 6. Without any cleared
// wave it is met.
bool WaveTurnCountAchieveSpecification::Meets(double condition) const {
  return std::ranges::none_of(Current().Statistics->GetWaveClearCounts(), [&](int turn) { return turn > condition; });
}

bool BlockConnectedCountAchieveSpecification::Meets(double condition) const {
  return Current().Statistics->HighestRemoveBlockCount >= condition;
}

std::unique_ptr<MissionEvaluationAchieveSpecificationBase> MissionEvaluationAchieveSpecificationFactory::Create(
    Battle& battle, const MissionEvaluationInformation& condition) const {
  switch (condition.Type) {
    case MissionEvaluationType::Guard:
      return std::make_unique<GuardAchieveSpecification>(battle, condition.ConditionValues);
    case MissionEvaluationType::HitpointPercentage:
      return std::make_unique<HitpointPercentageAchieveSpecification>(battle, condition.ConditionValues);
    case MissionEvaluationType::WaveTurnCount:
      return std::make_unique<WaveTurnCountAchieveSpecification>(battle, condition.ConditionValues);
    case MissionEvaluationType::BlockConnectedCount:
      return std::make_unique<BlockConnectedCountAchieveSpecification>(battle, condition.ConditionValues);
  }
  return nullptr;
}

std::vector<bool> AchieveMissionEvaluationService::Achieve(const MissionAreaInformation& area) const {
  std::vector<bool> results;
  for (const auto& condition : area.EvaluationInformations) {
    const auto specification = MissionEvaluationAchieveSpecificationFactory().Create(*battle, *condition);
    // An unknown type yields no specification and counts as false, which keeps the results in step
    // with the conditions.
    results.push_back(specification && specification->IsAchieved());
  }
  return results;
}

}  // namespace Vantle
