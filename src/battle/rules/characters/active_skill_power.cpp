/*
 * Fills the gauge up to Max at most; AddPercentage takes a fraction of Max, not of Value, so 0.25
 * of 30 adds 7.
 */
#include "battle/rules/characters/active_skill_power.h"
#include "base/whole_numbers.h"

#include <algorithm>

namespace Vantle {

void ActiveSkillPower::AddValue(int amount) { Value = std::min(Max, Value + amount); }

void ActiveSkillPower::AddPercentage(float fraction) { AddValue(TruncateToInt(static_cast<float>(Max) * fraction)); }

float ActiveSkillPower::Percentage() const {
  return Max > 0 ? static_cast<float>(Value) / static_cast<float>(Max) : 0.0f;
}

}  // namespace Vantle
