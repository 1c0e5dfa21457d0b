// The skill effects that put an ailment, or regeneration, on their targets by chance.
#pragma once

#include <utility>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/characters/status_effects.h"
#include "battle/rules/skills/skill_action_base.h"
#include "battle/rules/skills/status_results.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

// Tries one ailment on each target. The ailment is plain data given at construction, so the
// records built on this class share one Execute and differ only in their name and in the type they
// pass.
class SkillAilmentEffect : public TargetedSkillEffect, public AilmentResults {
 public:
  SkillAilmentEffect(CharacterPtr character, CharacterList targets, SkillEffectValues values, float combo,
                     StatusAilmentEffectType type)
      : TargetedSkillEffect(std::move(character), std::move(targets), std::move(values), combo), effectType(type) {}

  void Execute(RandomGenerator& random) override {
    // The cut comes before the loop, so targets beyond the limit are never tried.
    ApplyTargetLimit();
    // Targets are tried in list order on one generator, so reordering them can change who is
    // afflicted by the same random sequence.
    for (const CharacterPtr& target : Targets) TryInflict(random, target, effectType, Amount());
  }

 private:
  StatusAilmentEffectType effectType;
};

// Fixes the ailment at compile time, so a record's name and its ailment cannot disagree.
// SkillRegenerate goes without this wrapper and therefore still takes the type as an argument.
template <RecordLiteral Name, StatusAilmentEffectType Ailment>
class SkillAilmentRecord final : public NamedRecord<Name, SkillAilmentEffect> {
 public:
  // Takes no type argument: Ailment is filled in here.
  SkillAilmentRecord(CharacterPtr character, CharacterList targets, SkillEffectValues values, float combo)
      : NamedRecord<Name, SkillAilmentEffect>(std::move(character), std::move(targets), std::move(values), combo,
                                              Ailment) {}
};

using SkillPoison = SkillAilmentRecord<"SkillPoison", StatusAilmentEffectType::Poison>;
using SkillBurn = SkillAilmentRecord<"SkillBurn", StatusAilmentEffectType::Burn>;
using SkillParalysis = SkillAilmentRecord<"SkillParalysis", StatusAilmentEffectType::Paralysis>;
using SkillSleep = SkillAilmentRecord<"SkillSleep", StatusAilmentEffectType::Sleep>;
// Told its size by the constructor's last argument.
using SkillRegenerate = NamedRecord<"SkillRegenerate", SkillAilmentEffect>;

}  // namespace Vantle
