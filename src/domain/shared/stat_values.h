#pragma once

// The numbers that describe a battle character.

#include "base/fields.h"

namespace Vantle {

struct Hitpoint {
  int Max = 0;
  int Value = 0;
  VANTLE_FIELDS(Max, Value)

  Hitpoint() = default;
  Hitpoint(int max, int value) : Max(max), Value(value) {}
  explicit Hitpoint(int value) : Max(value), Value(value) {}

  // Stops at Max; a negative amount may take the value below zero.
  void Add(int value);
  // Stops at zero.
  void Subtract(int value);
  // Refills the gauge when a battle is continued.
  void Retry() { Value = Max; }

  Hitpoint Clone() const { return *this; }
  // A fraction, 1 when full; 0 for a gauge without a maximum.
  float Percentage() const;
};

// One number whose type says which stat it is, so that a defence cannot be passed for an attack power.
template <class Stat, class Number>
struct StatValue {
  Number Value = 0;
  VANTLE_FIELDS(Value)

  StatValue() = default;
  explicit StatValue(Number value) : Value(value) {}
};

struct AttackPower : StatValue<AttackPower, int> {
  using StatValue::StatValue;
};

struct Defence : StatValue<Defence, int> {
  using StatValue::StatValue;
};

struct RecoveryPower : StatValue<RecoveryPower, int> {
  using StatValue::StatValue;
};

// In percent, 0 to 100.
struct CriticalRaito : StatValue<CriticalRaito, float> {
  using StatValue::StatValue;
};

// In percent, 0 to 100.
struct Evasion : StatValue<Evasion, float> {
  using StatValue::StatValue;
};

}  // namespace Vantle
