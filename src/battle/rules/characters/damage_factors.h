// The factors that go into the damage formulas, and the evasion roll.
#pragma once

#include <optional>

#include "core/enums/shared_enums.h"
#include "core/random/random_generator.h"
#include "domain/shared/stat_values.h"

namespace Vantle {

// Spade beats Heart beats Clubs beats Diamond beats Spade, and every suit beats having none.
class AttributeRelativeStrengthSpecification {
 public:
  bool IsStrong(Attribute attacker, Attribute target) const;
  bool IsWeak(Attribute attacker, Attribute target) const;
};

class AttributeCorrectionValueSpecification {
 public:
  float DecideValue(Attribute attacker, Attribute target) const;
};

// Unlike a character, a gimmick without an attribute is neutral.
class GimmickAttributeCorrectionValueSpecification {
 public:
  float DecideValue(Attribute gimmick, Attribute target) const;
};

class CharacteristicCorrectionValueSpecification {
 public:
  float DecideValue(CharacteristicType attacker, CharacteristicType target) const;
};

// Draws once, unless the rate is 0 or less.
class CriticalCorrectionValueSpecification {
 public:
  static constexpr float CorrectionValue = 1.5f;

  float DecideValue(RandomGenerator& random, float ratePercent) const;
  float DecideValue(RandomGenerator& random, const std::optional<CriticalRaito>& ratio, float criticalBuff) const;
};

// Draws one of 0.98, 0.99, 1.00 and 1.01.
class DamageRandomCorrectionValueSpecification {
 public:
  float DecideValue(RandomGenerator& random) const;
};

// Always draws. Even an evasion of 0 escapes one hit in 10000.
class EvasionSpecification {
 public:
  bool Calculate(RandomGenerator& random, float evasionPercent, float evasionBuff) const;
};

}  // namespace Vantle
