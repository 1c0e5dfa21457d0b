// The gauge of an active skill.
#pragma once

#include "base/fields.h"

namespace Vantle {

struct ActiveSkillPower {
  ActiveSkillPower() = default;
  ActiveSkillPower(int max, int value) : Max(max), Value(value) {}

  void AddValue(int amount);
  void AddPercentage(float fraction);
  void Clear() { Value = 0; }
  // The skill can be used at 1 or more. A gauge without a skill (Max 0) stays at 0.
  float Percentage() const;

  int Max = 0;
  int Value = 0;
  VANTLE_FIELDS(Max, Value)
};

}  // namespace Vantle
