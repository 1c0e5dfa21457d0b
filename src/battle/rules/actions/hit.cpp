/*
 * Works out the damage of a hit and lands it on a target's hit points. A Striker is built first
 * and holds what stays the same for the whole attack, including the critical roll. Swing then runs
 * the damage formula against one target, Strike adds the evasion roll, and LandHit subtracts the
 * damage and fills in the result to be shown. The random draws share the caller's generator, so
 * changing the order of calls changes the outcome of a given sequence.
 */
#include "battle/rules/actions/hit.h"

#include <algorithm>

#include "base/log.h"
#include "base/whole_numbers.h"
#include "battle/rules/actions/action_record.h"
#include "battle/rules/characters/damage_factors.h"
#include "battle/rules/characters/damage_formulas.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/rules/characters/passive_skill_effect_specification.h"
#include "core/random/math_util.h"

namespace Vantle {

DamagePtr LandHit(RandomGenerator& random, const CharacterPtr& target, const Hit& hit,
                  CharacterList& startUncontrollableEnemies) {
  auto result = std::make_shared<DamageInformation>();
  // The test compares the hit points before and after, so it comes before the subtraction.
  result->Uncontrollable = EnemyUncontrollableSpecification().Calculate(target, hit.Damage);
  if (result->Uncontrollable) {
    target->StartUncontrollable(random);
    AppendOnce(startUncontrollableEnemies, target);
  }
  target->Hitpoint.Subtract(hit.Damage);

  result->Value = hit.Damage;
  // Read after the subtraction, so it tells whether the target is dead once this hit has landed.
  result->Dead = InGameCharacterSpecification().IsDead(target);
  result->AttackAttribute = hit.Attribute;
  result->Miss = hit.Miss;
  result->Critical = hit.CriticalFactor > 1.0f;
  // Both flags come from the one factor: 1.5 marks the hit weak, 0.5 marks it resisted, and
  // exactly 1 marks neither.
  result->Weak = hit.AttributeFactor > 1.0f;
  result->Resist = hit.AttributeFactor < 1.0f;
  result->HitCount = 1;
  result->AttckerType = hit.Attacker;
  result->TargetType = DamageInformation::GetTargetType(target);
  return result;
}

DamagePtr Heal(const CharacterPtr& target, int amount, DamageInformation::CharacterType healer, Attribute attribute) {
  target->Hitpoint.Add(amount);

  auto result = std::make_shared<DamageInformation>();
  result->Value = amount;
  result->AttackAttribute = attribute;
  result->HitCount = 1;
  result->AttckerType = healer;
  result->TargetType = DamageInformation::GetTargetType(target);
  return result;
}

void RollEvasion(RandomGenerator& random, Hit& hit, const InGameCharacterData& target, Attribute attribute,
                 CharacteristicType job) {
  if (hit.Damage < 1) return;
  hit.Miss = EvasionSpecification().Calculate(random, target.Evasion.Value, target.GetEvasionBuffValue(attribute, job));
  // Only the damage is cleared. The factors stay in the hit, so LandHit still records a miss with
  // its critical and weak flags, and with a value of 0.
  if (hit.Miss) hit.Damage = 0;
}

// For example, 7 at a factor of 0.5 gives 3.5 and so 3, while 7 at -0.5 gives -3, which the lower
// bound raises to 0.
int ScaleDamage(int damage, float factor) { return std::max(0, TruncateToInt(static_cast<float>(damage) * factor)); }

bool DrawGuardedLots(RandomGenerator& random, float raito, const InGameCharacterData& target,
                     PassiveSkillEffectType guardType) {
  // A failed first draw ends the matter, so the guard draw is taken only when the effect would
  // otherwise take hold on the player.
  if (!MathUtil::DrawLots(random, raito)) return false;
  if (!target.IsPlayer()) return true;
  // The guard's buff value is the chance of this second draw. Winning it means the effect is
  // warded off, hence the negation.
  return !MathUtil::DrawLots(
      random, PassiveSkillEffectSpecification().CalculateBuffValue(guardType, target.EquipmentPassiveSkills));
}

Striker Striker::Of(RandomGenerator& random, const CharacterPtr& character) {
  const auto attribute = character->Attribute;
  const auto job = character->CharacteristicType;
  // No sub-attribute is given here, so it stays None; only a member's Striker carries one.
  return {.Kind = DamageInformation::GetTargetType(character),
          .Power = character->AttackPower.Value,
          .Attribute = attribute,
          .Job = job,
          .AttackBuff = character->GetAttackBuffValue(attribute, job),
          .CriticalFactor = CriticalCorrectionValueSpecification().DecideValue(
              random, character->Critical, character->GetCriticalBuffValue(attribute, job))};
}

Striker Striker::Of(RandomGenerator& random, const InGameTeamMemberData& member, const InGameCharacterData& player) {
  // The player's buff multiplies the member's own critical value before the roll: a buff of 1.5 on
  // a value of 10 gives a rate of 15.
  const float rate = player.GetCriticalBuffValue(member.Attribute, member.CharacteristicType) * member.Critical;
  return Of(member, player, CriticalCorrectionValueSpecification().DecideValue(random, rate));
}

// Members carry no buffs of their own: the player's count for them.
Striker Striker::Of(const InGameTeamMemberData& member, const InGameCharacterData& player, float criticalFactor) {
  return {.Kind = DamageInformation::CharacterType::Member,
          .Power = member.AttackPower,
          .Attribute = member.Attribute,
          .SubAttribute = member.SubAttribute,
          .Job = member.CharacteristicType,
          .AttackBuff = player.GetAttackBuffValue(member.Attribute, member.CharacteristicType),
          .CriticalFactor = criticalFactor};
}

Attribute Striker::AttributeAgainst(const InGameCharacterData& target) const {
  const AttributeRelativeStrengthSpecification wheel;
  // When both attributes are strong, or neither is, the main one is kept.
  const bool onlySubIsStrong =
      !wheel.IsStrong(Attribute, target.Attribute) && wheel.IsStrong(SubAttribute, target.Attribute);
  return onlySubIsStrong ? SubAttribute : Attribute;
}

Hit Striker::Swing(RandomGenerator& random, const InGameCharacterData& target, Vantle::Attribute defendedAttribute,
                   int hitBonus, int chainBonus) const {
  // The critical factor is copied from the Striker instead of being rolled here, so one roll holds
  // for all targets of the attack. LandHit later reads it to flag the hit.
  Hit hit{.Attacker = Kind, .Attribute = AttributeAgainst(target), .CriticalFactor = CriticalFactor};
  hit.AttributeFactor = AttributeCorrectionValueSpecification().DecideValue(hit.Attribute, target.Attribute);
  const float jobFactor = CharacteristicCorrectionValueSpecification().DecideValue(Job, target.CharacteristicType);
  const float defenceBuff = target.GetDefenceBuffValue(defendedAttribute, Job);
  // Decided anew for each swing, so two targets with equal figures can still take different
  // damage.
  const float spread = DamageRandomCorrectionValueSpecification().DecideValue(random);
  hit.Damage =
      AttackDamageSpecification().Calculate(Power, target.Defence.Value, hit.AttributeFactor, jobFactor, 1.0f, hitBonus,
                                            chainBonus, CriticalFactor, AttackBuff, defenceBuff, spread);
  return hit;
}

Hit Striker::Strike(RandomGenerator& random, const InGameCharacterData& target, int hitBonus, int chainBonus) const {
  // The defence buff and the evasion roll both go by the striker's main attribute, even where
  // Swing hits with the sub-attribute.
  Hit hit = Swing(random, target, Attribute, hitBonus, chainBonus);
  RollEvasion(random, hit, target, Attribute, Job);
  return hit;
}

void LogMiss(const InGameCharacterData& target) { Log::Error("Miss!! (回避力:{0})", target.Evasion.Value); }

}  // namespace Vantle
