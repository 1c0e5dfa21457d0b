/*
 * Computes the points a hit, skill, ailment or penalty takes or gives back. Most formulas build a
 * base from attack and defence or from a hit point total, multiply it by factors the caller has
 * already decided, and round once at the end. That last rounding goes mostly through two helpers,
 * which also turn negative results into 0 and cap large ones. Only the ailment formulas draw a
 * random factor themselves.
 */
#include "battle/rules/characters/damage_formulas.h"

#include <algorithm>
#include <cmath>

#include "base/require.h"
#include "base/whole_numbers.h"
#include "battle/rules/characters/damage_factors.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "core/constants/in_game_constant.h"

namespace Vantle {
namespace {

// Far above any hit point total, and low enough for sums of hits to stay inside an int.
constexpr float HighestPoints = 1.0e8f;
// At 15 the linear rule already gives 1 + 0.1 * 15 = 2.5, so the cap continues it without a jump.
constexpr int LongestChain = 15;

// Capping comes before the cast because converting a float beyond the int range is undefined.
// Zero, negative and NaN amounts fail the comparison and give 0.
int FloorPoints(float amount) { return amount > 0.0f ? static_cast<int>(std::min(amount, HighestPoints)) : 0; }

// Rounding up happens before the cap: 0.2 becomes 1, while 0 and below still give 0.
int CeilPoints(float amount) { return FloorPoints(std::ceil(amount)); }

// Half the buffed attack less the full buffed defence. The result can be negative: attack 100
// against defence 60 gives -10, which the rounding helpers later turn into 0.
float BaseDamage(int attackPower, float attackBuff, int defencePower, float defenceBuff) {
  return static_cast<float>(attackPower) * attackBuff * 0.5f - static_cast<float>(defencePower) * defenceBuff;
}

// A chain of 3 gives 1.3, and 16 or more stays at 2.5.
float ChainFactor(int chainBonus) {
  return chainBonus > LongestChain ? 2.5f : 1.0f + 0.1f * static_cast<float>(chainBonus);
}

// Here percent is a whole percentage, unlike the effectValue fractions in this file. With a
// maximum of 1000 and 5 percent the share is 50, spread from 49 to 50.5.
float SpreadShareOfMaximum(RandomGenerator& random, const CharacterPtr& character, float percent) {
  const float share = static_cast<float>(Deref(character).Hitpoint.Max) * (percent / 100.0f);
  return DamageRandomCorrectionValueSpecification().DecideValue(random) * share;
}

}  // namespace

// Attack 200 against defence 40 gives a base of 60. With a chain of 5 and the other factors at 1
// that becomes 60 * 1.5 = 90.
int AttackDamageSpecification::Calculate(int attackPower, int defencePower, float attributeFactor, float jobFactor,
                                         float skillValue, int /*hitBonus*/, int chainBonus, float criticalFactor,
                                         float attackBuff, float defenceBuff, float randomFactor) const {
  return FloorPoints(BaseDamage(attackPower, attackBuff, defencePower, defenceBuff) * attributeFactor * jobFactor *
                     skillValue * ChainFactor(chainBonus) * criticalFactor * randomFactor);
}

// Uses the normal attack's base but no chain factor. A base of 3 with an effect of 0.1 still deals
// 1 point, but a base of 0 or less deals none.
int SkillAttackDamageByPowerSpecification::Calculate(int attackPower, int defencePower, float effectValue,
                                                     float attributeFactor, float jobFactor, float criticalFactor,
                                                     float attackBuff, float defenceBuff, float randomFactor) const {
  return CeilPoints(BaseDamage(attackPower, attackBuff, defencePower, defenceBuff) * effectValue * attributeFactor *
                    jobFactor * criticalFactor * randomFactor);
}

// effectValue is a fraction and defence plays no part: 250 hit points at 0.25 give 62.5, rounded
// up to 63.
int SkillAttackDamageByPercentageSpecification::Calculate(int hitpoint, float effectValue) const {
  return CeilPoints(static_cast<float>(hitpoint) * effectValue);
}

// Recovery power is halved just as attack power is in BaseDamage, so 101 with all factors at 1
// heals 50.5, rounded up to 51.
int SkillRecoveryByPowerSpecification::Calculate(int recoveryPower, float effectValue, float recoveryBuff,
                                                 float randomFactor) const {
  return CeilPoints(static_cast<float>(recoveryPower) * recoveryBuff * 0.5f * effectValue * randomFactor);
}

int SkillRecoveryByPercentageSpecification::Calculate(int maxHitpoint, float effectValue) const {
  return CeilPoints(static_cast<float>(maxHitpoint) * effectValue);
}

// Works from the damage total passed in, so a total of 0 recovers nothing, while 10 at 0.25 gives
// 3.
int SkillRecoveryByAbsorptionSpecification::Calculate(int totalDamage, float effectValue) const {
  return CeilPoints(static_cast<float>(totalDamage) * effectValue);
}

// Counts attack in full and defence at a quarter, so it gets through where a normal attack fails:
// attack 100 against defence 60 gives a base of 85 instead of -10.
int ActiveSkillDamageSpecification::Calculate(int attackPower, int defencePower, float effectValue,
                                              float attributeFactor, float jobFactor, float criticalFactor,
                                              float attackBuff, float targetBuff, float randomFactor) const {
  const float base =
      static_cast<float>(attackPower) * attackBuff - static_cast<float>(defencePower) * targetBuff * 0.25f;
  return CeilPoints(base * effectValue * attributeFactor * jobFactor * criticalFactor * randomFactor);
}

// The single buff scales the difference, not the attack alone. Attack 100, defence 40 and a buff
// of 1.5 give (100 - 10) * 1.5 = 135, where the active skill formula would give 150 - 10 = 140.
int ChargeSkillDamageSpecification::Calculate(int attackPower, int defence, float effectValue, float attributeFactor,
                                              float jobFactor, float criticalFactor, float buff,
                                              float randomFactor) const {
  const float base = static_cast<float>(attackPower) - static_cast<float>(defence) * 0.25f;
  return FloorPoints(base * effectValue * attributeFactor * jobFactor * criticalFactor * buff * randomFactor);
}

// Rounds down, so a small share can cost nothing: 5 percent of 10 hit points is about 0.5 and
// deals 0.
int StatusAilmentDamageSpecification::Calculate(RandomGenerator& random, const CharacterPtr& character,
                                                float percent) const {
  return FloorPoints(SpreadShareOfMaximum(random, character, percent));
}

int StatusAilmentRecoverySpecification::Calculate(RandomGenerator& random, const CharacterPtr& character,
                                                  float percent) const {
  return TruncateToInt(SpreadShareOfMaximum(random, character, percent));
}

// With a maximum of 100 the penalty is 10, but a character at 5 hit points loses only 4. A maximum
// below 10 truncates to no penalty.
int TurnPenaltyDamageSpecification::Calculate(int hitpoint, int maxHitpoint) const {
  const int penalty = TruncateToInt(static_cast<float>(maxHitpoint) * 0.1f);
  // The penalty leaves the last hit point. A character already down to it (or below, fallen in the same phase) takes
  // nothing: a damage below 0 would heal it.
  return std::max(0, std::min(penalty, hitpoint - 1));
}

int AttackGimmickDamageSpecification::Calculate(CharacteristicType attackerJob) const {
  return attackerJob == CharacteristicType::Engineer ? InGameConstant::GIMMICK_DEALT_DAMAGE_FROM_ENGINEER
                                                     : InGameConstant::GIMMICK_DEALT_DAMAGE_FROM_NONENGINEER;
}

}  // namespace Vantle
