/*
 * Turns the match-up of two characters, and some random draws, into multipliers for the damage
 * formulas, plus a yes or no for evasion. The attribute factors rest on one strength relation,
 * read in both directions. The random ones take the generator from the caller, so how often they
 * draw shifts the results of later draws.
 */
#include "battle/rules/characters/damage_factors.h"

#include "base/whole_numbers.h"
#include "core/constants/correction_values.h"
#include "core/random/math_util.h"
#include "domain/characteristic/player_characteristic.h"

namespace Vantle {
namespace {

// Rates are percentages to two decimals.
constexpr int RateDrawRange = 10000;

}  // namespace

// An attacker without a suit is never strong, not even against a target without one, so None
// against None stays neutral.
bool AttributeRelativeStrengthSpecification::IsStrong(Attribute attacker, Attribute target) const {
  if (attacker == Attribute::Undefine || attacker == Attribute::None) return false;
  return target == Attribute::None || (attacker == Attribute::Spade && target == Attribute::Heart) ||
         (attacker == Attribute::Heart && target == Attribute::Clubs) ||
         (attacker == Attribute::Clubs && target == Attribute::Diamond) ||
         (attacker == Attribute::Diamond && target == Attribute::Spade);
}

// Weakness is strength with the sides swapped. An attacker of None is therefore weak against each
// of the four suits.
bool AttributeRelativeStrengthSpecification::IsWeak(Attribute attacker, Attribute target) const {
  const Attribute stronger = target;
  const Attribute weaker = attacker;
  return IsStrong(stronger, weaker);
}

// Spade on Heart is Effective, Spade on Diamond is NonEffective, and Spade on Clubs matches
// neither test and stays Nomal.
float AttributeCorrectionValueSpecification::DecideValue(Attribute attacker, Attribute target) const {
  const AttributeRelativeStrengthSpecification wheel;
  if (wheel.IsStrong(attacker, target)) return AttributeCorrectionValue::Effective;
  return wheel.IsWeak(attacker, target) ? AttributeCorrectionValue::NonEffective : AttributeCorrectionValue::Nomal;
}

// Without this early return a gimmick of None would count as weak against a suited target.
float GimmickAttributeCorrectionValueSpecification::DecideValue(Attribute gimmick, Attribute target) const {
  if (gimmick == Attribute::None) return AttributeCorrectionValue::Nomal;
  return AttributeCorrectionValueSpecification().DecideValue(gimmick, target);
}

// Works in one direction only: a strong job gains, but the reverse match-up is not penalised.
float CharacteristicCorrectionValueSpecification::DecideValue(CharacteristicType attacker,
                                                              CharacteristicType target) const {
  return CharacteristicStrengthSpecification().IsStrong(attacker, target) ? JobCorrectionValue::Strong
                                                                          : JobCorrectionValue::Nomal;
}

// Draws 0 to 9999 and compares it as 0.00 to 99.99. The comparison includes the rate itself, so a
// rate of 5 succeeds on 0 to 500, which is 501 draws out of 10000.
float CriticalCorrectionValueSpecification::DecideValue(RandomGenerator& random, float ratePercent) const {
  if (ratePercent <= 0.0f) return 1.0f;
  return static_cast<float>(MathUtil::Random(random, 0, RateDrawRange)) / 100.0f <= ratePercent ? CorrectionValue
                                                                                                : 1.0f;
}

// A missing ratio gives 1 without drawing. The buff multiplies the rate, not the critical damage.
float CriticalCorrectionValueSpecification::DecideValue(RandomGenerator& random,
                                                        const std::optional<CriticalRaito>& ratio,
                                                        float criticalBuff) const {
  return ratio ? DecideValue(random, ratio->Value * criticalBuff) : 1.0f;
}

// The 4 is the number of values to draw from, not the upper bound.
float DamageRandomCorrectionValueSpecification::DecideValue(RandomGenerator& random) const {
  return static_cast<float>(MathUtil::Random(random, 98, 4)) / 100.0f;
}

// The percentage is scaled to the draw's range, so 2.5 with a buff of 1 becomes 250 and the draws
// 0 to 250 evade.
bool EvasionSpecification::Calculate(RandomGenerator& random, float evasionPercent, float evasionBuff) const {
  return MathUtil::Random(random, 0, RateDrawRange) <= TruncateToInt(evasionPercent * evasionBuff * 100.0f);
}

}  // namespace Vantle
