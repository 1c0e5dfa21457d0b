/*
 * Carries out the skill effects that take or restore hit points. Effects with a target list first
 * cut it to their limit, then work out an amount for one target after another and store each
 * result under its target. Attacks pass through Deal, which applies evasion and passives before
 * landing the hit, while recoveries go straight to Heal. Random draws come from the one generator
 * passed in, so the order of the steps is part of the outcome.
 */
#include "battle/rules/skills/hitpoint_effects.h"

#include "battle/rules/actions/hit.h"
#include "battle/rules/characters/damage_factors.h"
#include "battle/rules/characters/damage_formulas.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/rules/characters/passive_skill_effect_specification.h"
#include "battle/rules/skills/effect_values.h"

namespace Vantle {

// A member replaces the character in every field, never in part. The numbers are taken at
// construction, so later changes to the character's stats do not reach an effect already built.
// Buffs are not held here and still come from the acting character.
SkillUser::SkillUser(const CharacterPtr& character, const MemberPtr& member)
    : Kind(member ? DamageInformation::CharacterType::Member : DamageInformation::GetTargetType(character)),
      AttackPower(member ? member->AttackPower : character->AttackPower.Value),
      RecoveryPower(member ? member->RecoveryPower : character->RecoveryPower.Value),
      Attribute(member ? member->Attribute : character->Attribute),
      Job(member ? member->CharacteristicType : character->CharacteristicType) {}

SkillDamageEffect::SkillDamageEffect(const CharacterPtr& character, const MemberPtr& member, CharacterList targets,
                                     Attribute attribute, SkillEffectValues values, float combo)
    : TargetedSkillEffect(character, std::move(targets), std::move(values), combo),
      user(character, member),
      skillAttribute(attribute) {}

// The attack buff and critical factor are shared by all targets; the attribute, job, defence and
// spread factors are worked out per target. An empty list gives a total of 0.
int SkillDamageEffect::AttackByPower(RandomGenerator& random) {
  ApplyTargetLimit();
  // Fixed before the first hit, which may turn the user itself uncontrollable and change its buffs.
  const float attackBuff = Character->GetAttackBuffValue(skillAttribute, user.Job);
  // The buff multiplies the skill's own rate: 0.2 with a buff of 1.5 gives 0.3, while a rate of 0
  // stays 0.
  const float criticalRate =
      EffectValueAt(effectValue, EffectKey::CriticalRate) * Character->GetCriticalBuffValue(skillAttribute, user.Job);
  // Decided once, so a critical applies to the whole attack and not to single targets.
  const float criticalFactor = CriticalCorrectionValueSpecification().DecideValue(random, criticalRate);

  int total = 0;
  for (const CharacterPtr& target : Targets) {
    const float attributeFactor =
        AttributeCorrectionValueSpecification().DecideValue(skillAttribute, target->Attribute);
    const float jobFactor =
        CharacteristicCorrectionValueSpecification().DecideValue(user.Job, target->CharacteristicType);
    const float defenceBuff = target->GetDefenceBuffValue(skillAttribute, user.Job);
    // Drawn before Deal rolls evasion for the same target; swapping them would change the results
    // that a given generator state leads to.
    const float spread = DamageRandomCorrectionValueSpecification().DecideValue(random);
    const int damage = SkillAttackDamageByPowerSpecification().Calculate(
        user.AttackPower, target->Defence.Value, Amount(), attributeFactor, jobFactor, criticalFactor, attackBuff,
        defenceBuff, spread);
    total += Deal(random, target, damage, attributeFactor, criticalFactor);
  }
  return total;
}

int SkillDamageEffect::Deal(RandomGenerator& random, const CharacterPtr& target, int baseDamage, float attributeFactor,
                            float criticalFactor) {
  Hit hit{.Damage = baseDamage,
          .Attacker = user.Kind,
          .Attribute = skillAttribute,
          .AttributeFactor = attributeFactor,
          .CriticalFactor = criticalFactor};
  // Comes before the passives, so they scale whatever damage the roll leaves.
  RollEvasion(random, hit, *target, skillAttribute, user.Job);
  hit.Damage = ScaleDamage(hit.Damage, PassiveFactor(*target));
  damages.Set(target, LandHit(random, target, hit, StartUncontrollableEnemies));
  // Unconditional, so a target whose damage ended at 0 is listed too.
  AppendOnce(DamagedTargets, target);
  // The damage as handed to LandHit, not cut to the hit points the target had left.
  return hit.Damage;
}

// The passives only count between the player and an enemy. The raise goes by the user's
// attribute, the protection by the skill's.
float SkillDamageEffect::PassiveFactor(const InGameCharacterData& target) const {
  const PassiveSkillEffectSpecification passives;
  // For a member's skill, Character is the player: the player's equipment counts, but it is
  // matched against the member's attribute and job.
  if (Character->IsPlayer() && target.IsEnemy())
    return passives.GetSkillDamageBuffValue(user.Attribute, user.Job, Character->EquipmentPassiveSkills);
  if (Character->IsEnemy() && target.IsPlayer())
    return passives.GetSkillDamagedBuffValue(skillAttribute, target.EquipmentPassiveSkills);
  return 1.0f;
}

void SkillAttackByPower::Execute(RandomGenerator& random) { AttackByPower(random); }

void SkillAttackByPercentage::Execute(RandomGenerator& random) {
  ApplyTargetLimit();
  for (const CharacterPtr& target : Targets) {
    // Skipped after the limit was applied, so the user still takes up a place: a limit of 3 with
    // the user among the first three leaves two to hit.
    if (target == Character) continue;
    Deal(random, target, SkillAttackDamageByPercentageSpecification().Calculate(target->Hitpoint.Value, Amount()));
  }
}

// The recovery follows all the hits because it needs their sum: hits of 80 and 40 pass 120 to the
// formula.
void SkillAbsorption::Execute(RandomGenerator& random) {
  const int total = AttackByPower(random);
  Recovery = Heal(
      Character,
      SkillRecoveryByAbsorptionSpecification().Calculate(total, EffectValueAt(effectValue, EffectKey::AbsorbedShare)),
      user.Kind);
}

// Goes round Deal, so there is no evasion roll and no passive factor, and the amount ignores combo
// enhancement. The result is kept in Damage; this method does not add the user to DamagedTargets.
void SkillReactionDamage::Execute(RandomGenerator& random) {
  const Hit hit{.Damage = SkillAttackDamageByPercentageSpecification().Calculate(
                    Character->Hitpoint.Max, EffectValueAt(effectValue, EffectKey::Amount)),
                .Attacker = DamageInformation::GetTargetType(Character),
                .Attribute = Character->Attribute};
  Damage = LandHit(random, Character, hit, StartUncontrollableEnemies);
}

// Power comes from the member if one acts, but the buff from the acting character. The spread is
// drawn anew for each target, so equal targets can regain different amounts.
void SkillRecoveryByPower::Execute(RandomGenerator& random) {
  ApplyTargetLimit();
  const float recoveryBuff = Character->GetRecoveryBuffValue(attribute, user.Job);
  for (const CharacterPtr& target : Targets) {
    const float spread = DamageRandomCorrectionValueSpecification().DecideValue(random);
    const int amount =
        SkillRecoveryByPowerSpecification().Calculate(user.RecoveryPower, Amount(), recoveryBuff, spread);
    recoveries.Set(target, Heal(target, amount, user.Kind, attribute));
  }
}

// Depends on each target's own maximum, with no power, buff or random spread.
void SkillRecoveryByPercentage::Execute(RandomGenerator& /*random*/) {
  ApplyTargetLimit();
  for (const CharacterPtr& target : Targets) {
    const int amount = SkillRecoveryByPercentageSpecification().Calculate(target->Hitpoint.Max, Amount());
    recoveries.Set(target, Heal(target, amount, user.Kind));
  }
}

}  // namespace Vantle
