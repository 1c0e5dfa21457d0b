/*
 * Builds one buff entry per effect and places it on the targets that qualify. Raise asks only the
 * target filter, while Lower also consults the debuff guard, which is handed the generator.
 */
#include "battle/rules/skills/buff_effects.h"

#include "battle/rules/skills/effect_values.h"
#include "domain/shared/list_order.h"

namespace Vantle {

void SkillBuffEffect::Raise(StatusBufferEffectType stat) {
  ApplyTargetLimit();
  const InGameBufferData entry = MakeEntry(stat, InGameBufferData::ParameterStatus::Up);
  for (const CharacterPtr& target : Targets) {
    if (PassesFilter(*target, effectValue)) PlaceBuff(target, entry);
  }
}

void SkillBuffEffect::Lower(RandomGenerator& random, StatusBufferEffectType stat, BuffTestOrder order) {
  ApplyTargetLimit();
  const InGameBufferData entry = MakeEntry(stat, InGameBufferData::ParameterStatus::Down);
  for (const CharacterPtr& target : Targets) {
    const bool admitted = PassesFilter(*target, effectValue);
    if (!admitted && order == BuffTestOrder::FilterFirst) continue;
    // The guard has to stay the left operand: under GuardFirst it is then consulted even for a
    // target that the filter rejected. Swapping the two would skip that call and could shift later
    // random results.
    if (PassesDebuffGuard(random, *target) && admitted) PlaceBuff(target, entry);
  }
}

// The amount keeps the master row's sign: a debuff only lowers a stat if its value is negative.
InGameBufferData SkillBuffEffect::MakeEntry(StatusBufferEffectType stat,
                                            InGameBufferData::ParameterStatus status) const {
  return {stat, status, Attribute, Job, Amount(), WholeEffectValue(effectValue, EffectKey::Turns)};
}

}  // namespace Vantle
