// Reads the numbered values that a skill or gimmick effect takes from its master row.
#pragma once

#include <cmath>

#include "battle/rules/battle_types.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

// What the keys mean. Keys 3 and 4 depend on the kind of effect.
struct EffectKey {
  static constexpr int TargetLimit = 1;
  static constexpr int Amount = 2;
  static constexpr int CriticalRate = 3;
  static constexpr int Turns = 3;
  static constexpr int GimmickCount = 3;
  static constexpr int AbsorbedShare = 4;
  static constexpr int TargetFilter = 4;
};

// A count, a number of turns, a filter or an id. A value beyond an int's range, which no row holds, is refused rather
// than cast.
inline int WholeEffectValue(const SkillEffectValues& values, int key) {
  const float value = EffectValueAt(values, key);
  Require(std::abs(value) < 2e9f, "a skill effect value is out of range");
  return static_cast<int>(value);
}

// A combo enhancing value of 0 means that the effect is not enhanced.
inline float EnhancedAmount(const SkillEffectValues& values, float comboEnhancingValue) {
  const float amount = EffectValueAt(values, EffectKey::Amount);
  return comboEnhancingValue > 0.0f ? amount * comboEnhancingValue : amount;
}

// Keeps the first targets, up to the effect's limit. A limit below 1 keeps all.
inline void LimitTargets(CharacterList& targets, const SkillEffectValues& values) {
  const int limit = WholeEffectValue(values, EffectKey::TargetLimit);
  if (limit >= 1 && limit < std::ssize(targets)) targets.erase(targets.begin() + limit, targets.end());
}

}  // namespace Vantle
