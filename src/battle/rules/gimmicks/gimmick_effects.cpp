/*
 * Works out what a launch does to each target and keeps the results in the record. The constructor
 * narrows the target list, then Execute runs over it: attacks compute a base damage and hand it to
 * Deal, debuffs go through Lower and ailments through Inflict. Random draws come from the
 * generator passed in, so the order of targets and of draws decides the outcome.
 */
#include "battle/rules/gimmicks/gimmick_effects.h"

#include "battle/rules/actions/hit.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/characters/damage_factors.h"
#include "battle/rules/characters/damage_formulas.h"
#include "battle/rules/characters/damage_information.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/passive_skill_effect_specification.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/rules/skills/effect_values.h"
#include "core/enums/shared_enums.h"
#include "domain/shared/list_order.h"

namespace Vantle {

GimmickEffect::GimmickEffect(GimmickPtr gimmick, CharacterList targets, SkillEffectValues values, TurnType turnType)
    : GimmickActionBase(std::move(targets), turnType), Gimmick(std::move(gimmick)), effectValue(std::move(values)) {
  // Uses the members, not the parameters: both parameters have been moved from by now.
  LimitTargets(Targets, effectValue);
}

float GimmickDamageEffect::AuthorFactor() const {
  // Gimmicks of the layout, of enemies and of non-players get a neutral 1. The player character is
  // needed only past this test.
  if (Gimmick->Author != GimmickData::AuthorType::Player && Gimmick->Author != GimmickData::AuthorType::Member)
    return 1.0f;
  return PassiveSkillEffectSpecification().GetGimmickDamageBuffValue(Deref(playerCharacter).EquipmentPassiveSkills);
}

void GimmickDamageEffect::Deal(RandomGenerator& random, const CharacterPtr& target, int baseDamage,
                               float attributeFactor, float criticalFactor) {
  Hit hit{.Damage = ScaleDamage(baseDamage, AuthorFactor()),
          .Attacker = DamageInformation::CharacterType::Gimmick,
          .Attribute = Gimmick->Attribute,
          .AttributeFactor = attributeFactor,
          .CriticalFactor = criticalFactor};
  // Comes on top of the author's factor, so a player hit by their own gimmick has both passives
  // applied, first as author and then as target.
  if (target->IsPlayer()) {
    hit.Damage = ScaleDamage(
        hit.Damage, PassiveSkillEffectSpecification().GetGimmickDamagedBuffValue(target->EquipmentPassiveSkills));
  }
  // Stored by target, so GetDamage can find it later. The list handed over here is the one that
  // the actions factory gathers after Execute.
  damages.Set(target, LandHit(random, target, hit, StartUncontrollableEnemies));
  AppendOnce(DamagedTargets, target);
}

void GimmickLaunchAttack::Execute(RandomGenerator& random) {
  // Drawn once before the loop, so one launch is critical for all its targets or for none. The
  // spread below is drawn anew for each target.
  const float criticalFactor =
      CriticalCorrectionValueSpecification().DecideValue(random, EffectValueAt(effectValue, EffectKey::CriticalRate));
  const CharacteristicType job = Gimmick->CharacteristicType;
  for (const CharacterPtr& target : Targets) {
    const float attributeFactor =
        GimmickAttributeCorrectionValueSpecification().DecideValue(Gimmick->Attribute, target->Attribute);
    const float jobFactor = CharacteristicCorrectionValueSpecification().DecideValue(job, target->CharacteristicType);
    const float defenceBuff = target->GetDefenceBuffValue(Gimmick->Attribute, job);
    const float spread = DamageRandomCorrectionValueSpecification().DecideValue(random);
    const int damage = SkillAttackDamageByPowerSpecification().Calculate(
        Gimmick->AttackPower, target->Defence.Value, EffectValueAt(effectValue, EffectKey::Amount), attributeFactor,
        jobFactor, criticalFactor, Gimmick->AttackBuffValue, defenceBuff, spread);
    // Both factors already went into the damage. Deal notes them in the hit and does not scale by
    // them again.
    Deal(random, target, damage, attributeFactor, criticalFactor);
  }
}

void GimmickLaunchAttackByPercentage::Execute(RandomGenerator& random) {
  // The damage is a share of the hit points the target has at that moment. Power, defence,
  // attribute and critical play no part, but the passives applied in Deal still do.
  for (const CharacterPtr& target : Targets) {
    Deal(random, target,
         SkillAttackDamageByPercentageSpecification().Calculate(target->Hitpoint.Value,
                                                                EffectValueAt(effectValue, EffectKey::Amount)));
  }
}

void GimmickDebuffEffect::Lower(RandomGenerator& random, StatusBufferEffectType stat) {
  // One debuff serves all targets, as its amount and turns depend on the effect values alone. None
  // for attribute and characteristic ties it to no particular kind of attack.
  const InGameBufferData debuff(stat, InGameBufferData::ParameterStatus::Down, Attribute::None,
                                CharacteristicType::None, EffectValueAt(effectValue, EffectKey::Amount),
                                WholeEffectValue(effectValue, EffectKey::Turns));
  for (const CharacterPtr& target : Targets) {
    // The filter comes first, so a target it rejects never reaches the guard, which takes the
    // random generator. Moving the guard forward could shift the draws for later targets.
    if (PassesFilter(*target, effectValue) && PassesDebuffGuard(random, *target)) PlaceBuff(target, debuff);
  }
}

// The amount is the chance of the ailment, tried separately for each target, so one launch can
// affect some and spare others.
void GimmickAilmentEffect::Inflict(RandomGenerator& random, StatusAilmentEffectType ailment) {
  for (const CharacterPtr& target : Targets)
    TryInflict(random, target, ailment, EffectValueAt(effectValue, EffectKey::Amount));
}

}  // namespace Vantle
