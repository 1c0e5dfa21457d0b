// The records of what a launch does to its targets: damage, debuffs and ailments.
#pragma once

#include "battle/rules/actions/action_record.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/characters/status_effects.h"
#include "battle/rules/gimmicks/gimmick_action_base.h"
#include "battle/rules/skills/status_results.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

// Common part of the effect records. One launch can make two of them, for the main and the sub
// effect, each with its own target list and values.
class GimmickEffect : public GimmickActionBase {
 public:
  // Keeps only as many targets as the effect's values allow.
  GimmickEffect(GimmickPtr gimmick, CharacterList targets, SkillEffectValues values, TurnType turnType);

  // Shared ownership keeps the gimmick readable from the record after a one-time launch has taken
  // it off the field.
  GimmickPtr Gimmick;

 protected:
  // The main or the sub values of the gimmick, whichever this record was made for.
  SkillEffectValues effectValue;
};

// Derived attacks compute a base damage and pass it to Deal for each target. Deal fills the
// damages, DamagedTargets and StartUncontrollableEnemies together, so an attack that went around
// it would be missing from the bundle's lists.
class GimmickDamageEffect : public GimmickEffect {
 public:
  // The player's passives count where the player or a member set the gimmick.
  GimmickDamageEffect(GimmickPtr gimmick, CharacterList targets, SkillEffectValues values, TurnType turnType,
                      CharacterPtr player)
      : GimmickEffect(std::move(gimmick), std::move(targets), std::move(values), turnType),
        playerCharacter(std::move(player)) {}
  // Has results only after Execute, which fills the damages target by target.
  DamagePtr GetDamage(const CharacterPtr& target) const { return damages.Find(target); }

  // Empty until Execute, unlike Targets, which the constructor sets.
  CharacterList DamagedTargets;

 protected:
  // Applies the player's passives, as the gimmick's author and as its target. Nobody evades a gimmick.
  void Deal(RandomGenerator& random, const CharacterPtr& target, int baseDamage, float attributeFactor = 1.0f,
            float criticalFactor = 1.0f);

 private:
  // The factor that the player's equipment passives add for a gimmick set by the player or a
  // member.
  float AuthorFactor() const;

  // Read for the author's passives alone. A player who is hit is recognized from the target
  // itself.
  CharacterPtr playerCharacter;
  CharacterDamages damages;
};

// Damage from the gimmick's attack power against each target's defence, with attribute,
// characteristic, critical, buffs and a random spread.
class GimmickLaunchAttack final : public GimmickDamageEffect {
 public:
  VANTLE_ACTION_RECORD(GimmickLaunchAttack)
  using GimmickDamageEffect::GimmickDamageEffect;
  void Execute(RandomGenerator& random);
};

// Damage as a share of each target's hit points. It leaves the attribute and critical factors of
// Deal at their neutral 1.
class GimmickLaunchAttackByPercentage final : public GimmickDamageEffect {
 public:
  VANTLE_ACTION_RECORD(GimmickLaunchAttackByPercentage)
  using GimmickDamageEffect::GimmickDamageEffect;
  void Execute(RandomGenerator& random);
};

class GimmickDebuffEffect : public GimmickEffect, public BuffResults {
 public:
  using GimmickEffect::GimmickEffect;

 protected:
  // Called by the derived record with its own stat. Targets that fail the filter or are guarded
  // get no debuff, though they stay in Targets.
  void Lower(RandomGenerator& random, StatusBufferEffectType stat);
};

class GimmickAilmentEffect : public GimmickEffect, public AilmentResults {
 public:
  using GimmickEffect::GimmickEffect;

 protected:
  // Unlike Lower it applies no target filter of its own; each target goes to the ailment roll.
  void Inflict(RandomGenerator& random, StatusAilmentEffectType ailment);
};

// Makes a separate record type for each stat, so the factory can choose by type and pass no stat.
// A new debuff needs an alias below, a GimmickEffectType value and a case in LaunchEffect, plus
// one in getSkillComboEnhancedValue if combos should raise it.
template <RecordLiteral Name, StatusBufferEffectType Stat>
class GimmickDebuffRecord final : public NamedRecord<Name, GimmickDebuffEffect> {
 public:
  using NamedRecord<Name, GimmickDebuffEffect>::NamedRecord;
  // Lower is reached through this because the base class depends on the template parameters; the
  // bare name would not be looked up there.
  void Execute(RandomGenerator& random) { this->Lower(random, Stat); }
};

// The ailment counterpart, with the same steps for adding a kind. Its amount is a chance, so a
// combo adds to it where a debuff's amount is multiplied.
template <RecordLiteral Name, StatusAilmentEffectType Ailment>
class GimmickAilmentRecord final : public NamedRecord<Name, GimmickAilmentEffect> {
 public:
  using NamedRecord<Name, GimmickAilmentEffect>::NamedRecord;
  void Execute(RandomGenerator& random) { this->Inflict(random, Ailment); }
};

using GimmickLaunchAttackPowerDown =
    GimmickDebuffRecord<"GimmickLaunchAttackPowerDown", StatusBufferEffectType::Attack>;
using GimmickLaunchDefencePowerDown =
    GimmickDebuffRecord<"GimmickLaunchDefencePowerDown", StatusBufferEffectType::Defence>;
using GimmickLaunchPoison = GimmickAilmentRecord<"GimmickLaunchPoison", StatusAilmentEffectType::Poison>;
using GimmickLaunchBurn = GimmickAilmentRecord<"GimmickLaunchBurn", StatusAilmentEffectType::Burn>;
using GimmickLaunchParalysis = GimmickAilmentRecord<"GimmickLaunchParalysis", StatusAilmentEffectType::Paralysis>;
using GimmickLaunchSleep = GimmickAilmentRecord<"GimmickLaunchSleep", StatusAilmentEffectType::Sleep>;

}  // namespace Vantle
