#pragma once

#include "base/fields.h"

namespace Vantle {

// The gauge towards the next level of the player or of a member.
struct ExperiencePoint {
  int Max = 0;
  int Value = 0;
  VANTLE_FIELDS(Max, Value)

  ExperiencePoint() = default;
  ExperiencePoint(int max, int value) : Max(max), Value(value) {}

  void SetMax(int value) { Max = value; }
  void SetValue(int value) { Value = value; }
  void AddPoint(int value) { Value += value; }

  ExperiencePoint Clone() const { return *this; }
  // A fraction. At the level cap Max is 0 and the gauge shows full.
  float Percentage() const { return Max == 0 ? 1.0f : static_cast<float>(Value) / static_cast<float>(Max); }
  // The experience still needed.
  int Difference() const { return Value > Max ? 0 : Max - Value; }
};

}  // namespace Vantle
