/*
 * Applies buffs and ailments to targets and records the outcome in two places: a list of the
 * targets reached and a snapshot for each target that took the effect. PlaceBuff runs neither the
 * filter nor the debuff guard, so a derived class must make those checks first. TryInflict makes
 * its own guarded draw.
 */
#include "battle/rules/skills/status_results.h"

#include <optional>

#include "battle/rules/actions/hit.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/skills/effect_values.h"
#include "core/random/math_util.h"
#include "domain/skill/skill_effect_type.h"

namespace Vantle {
namespace {

// Nothing wards off regeneration.
std::optional<PassiveSkillEffectType> GuardAgainst(StatusAilmentEffectType ailment) {
  switch (ailment) {
    case StatusAilmentEffectType::Poison: return PassiveSkillEffectType::PoisonGuard;
    case StatusAilmentEffectType::Burn: return PassiveSkillEffectType::BurnGuard;
    case StatusAilmentEffectType::Paralysis: return PassiveSkillEffectType::ParalysisGuard;
    case StatusAilmentEffectType::Sleep: return PassiveSkillEffectType::SleepGuard;
    // An ailment without a case here is drawn at its plain chance, whatever guards the target has.
    default: return std::nullopt;
  }
}

}  // namespace

bool BuffResults::PassesFilter(const InGameCharacterData& target, const SkillEffectValues& values) {
  return target.IsEffectTarget(static_cast<EffectTargetType>(WholeEffectValue(values, EffectKey::TargetFilter)));
}

bool BuffResults::PassesDebuffGuard(RandomGenerator& random, const InGameCharacterData& target) {
  // The base chance is 100 percent, which leaves the outcome to the target's guard.
  return DrawGuardedLots(random, 100.0f, target, PassiveSkillEffectType::DebuffGuard);
}

void BuffResults::PlaceBuff(const CharacterPtr& target, const InGameBufferData& buff) {
  // The target and the record get separate clones, so later changes to the live entry do not reach
  // the snapshot. A refused buff leaves no snapshot, yet the target is still listed below.
  if (target->AddStatusBufferData(buff.Clone())) changeParameters.Set(target, buff.Clone());
  EffectTargets.push_back(target);
}

void AilmentResults::TryInflict(RandomGenerator& random, const CharacterPtr& target, StatusAilmentEffectType type,
                                float chance) {
  const auto guard = GuardAgainst(type);
  const bool takesHold = guard ? DrawGuardedLots(random, chance, *target, *guard) : MathUtil::DrawLots(random, chance);
  // A failed draw leaves no trace, not even in EffectTargets, unlike an ailment that the target
  // then refuses.
  if (!takesHold) return;

  const auto ailment = std::make_shared<InGameStatusAilmentData>(type);
  // The target receives this very object, so the record needs a clone of it.
  if (target->AddChangeStatusAilment(ailment)) changeParameters.Set(target, ailment->Clone());
  EffectTargets.push_back(target);
}

}  // namespace Vantle
