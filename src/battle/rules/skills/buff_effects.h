// The skill effects that raise or lower a stat for some turns. They share one body, and each keeps
// its own name because its renderer is chosen by it.
#pragma once

#include <utility>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/characters/status_effects.h"
#include "battle/rules/skills/skill_action_base.h"
#include "battle/rules/skills/status_results.h"
#include "core/enums/shared_enums.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

// Limits a buff to attacks of one attribute or one job. It does not choose who receives the buff.
struct BuffScope {
  // Leaves both limits at None, as for a SkillBuffEffect built without a scope.
  BuffScope() = default;
  // Not explicit, so a bare attribute can be passed where a scope is expected. Job stays None.
  BuffScope(Vantle::Attribute attribute) : Attribute(attribute) {}
  // The same for a job. No constructor takes both, so a scope made through them names at most one
  // limit.
  BuffScope(CharacteristicType job) : Job(job) {}

  Vantle::Attribute Attribute = Vantle::Attribute::None;
  CharacteristicType Job = CharacteristicType::None;
};

// Decides whether the player's debuff guard takes its draw even when the target filter rejects them.
enum class BuffTestOrder : int { FilterFirst, GuardFirst };

// The shared body of the raising and lowering records. It holds the scope and offers Raise and
// Lower, and the templates below choose between them in their Execute.
class SkillBuffEffect : public TargetedSkillEffect, public BuffResults {
 public:
  // The scope comes after the combo, so a caller that passes an attribute or a job has to spell
  // out the combo as well.
  SkillBuffEffect(CharacterPtr character, CharacterList targets, SkillEffectValues values, float combo = 0.0f,
                  BuffScope scope = {})
      : TargetedSkillEffect(std::move(character), std::move(targets), std::move(values), combo),
        Attribute(scope.Attribute),
        Job(scope.Job) {}

  // Copied from the scope at construction and read only when the entry is made, so a change before
  // Execute alters the buff that is placed.
  Vantle::Attribute Attribute;
  CharacteristicType Job;

 protected:
  void Raise(StatusBufferEffectType stat);
  // The order does not change what a target needs, which is to pass both the filter and the guard.
  // It decides only whether a target that the filter rejected still reaches the guard.
  void Lower(RandomGenerator& random, StatusBufferEffectType stat, BuffTestOrder order);

 private:
  // Called once per Raise or Lower, so all targets of one effect are given the same amount and
  // number of turns.
  InGameBufferData MakeEntry(StatusBufferEffectType stat, InGameBufferData::ParameterStatus status) const;
};

// Stat does not tell the plain, attribute and job variants apart: SkillAttackPowerUp,
// SkillAttributeAttackPowerUp and SkillJobAttackPowerUp all raise Attack. The narrowing comes from
// the scope given to the constructor, so an attribute record built without one carries no
// attribute limit.
template <RecordLiteral Name, StatusBufferEffectType Stat>
class SkillRaisingRecord final : public NamedRecord<Name, SkillBuffEffect> {
 public:
  using NamedRecord<Name, SkillBuffEffect>::NamedRecord;
  // Raising leaves the generator untouched. The call needs the this pointer because the base class
  // depends on a template parameter, and an unqualified Raise would not be looked up there.
  void Execute(RandomGenerator& /*random*/) override { this->Raise(Stat); }
};

// Order defaults to FilterFirst; only SkillAttackPowerDown and SkillAttributeAttackPowerDown ask
// for GuardFirst, and SkillJobAttackPowerDown does not. Making the aliases uniform could alter the
// random sequence of a battle.
template <RecordLiteral Name, StatusBufferEffectType Stat, BuffTestOrder Order = BuffTestOrder::FilterFirst>
class SkillLoweringRecord final : public NamedRecord<Name, SkillBuffEffect> {
 public:
  using NamedRecord<Name, SkillBuffEffect>::NamedRecord;
  void Execute(RandomGenerator& random) override { this->Lower(random, Stat, Order); }
};

// No effect type of the master data leads to the recovery records or the critical-down records.
using SkillAttackPowerUp = SkillRaisingRecord<"SkillAttackPowerUp", StatusBufferEffectType::Attack>;
using SkillAttributeAttackPowerUp = SkillRaisingRecord<"SkillAttributeAttackPowerUp", StatusBufferEffectType::Attack>;
using SkillJobAttackPowerUp = SkillRaisingRecord<"SkillJobAttackPowerUp", StatusBufferEffectType::Attack>;
using SkillDefencePowerUp = SkillRaisingRecord<"SkillDefencePowerUp", StatusBufferEffectType::Defence>;
using SkillAttributeDefencePowerUp =
    SkillRaisingRecord<"SkillAttributeDefencePowerUp", StatusBufferEffectType::Defence>;
using SkillJobDefencePowerUp = SkillRaisingRecord<"SkillJobDefencePowerUp", StatusBufferEffectType::Defence>;
using SkillCriticalUp = SkillRaisingRecord<"SkillCriticalUp", StatusBufferEffectType::Critical>;
using SkillAttributeCriticalUp = SkillRaisingRecord<"SkillAttributeCriticalUp", StatusBufferEffectType::Critical>;
using SkillJobCriticalUp = SkillRaisingRecord<"SkillJobCriticalUp", StatusBufferEffectType::Critical>;
using SkillRecoveryUp = SkillRaisingRecord<"SkillRecoveryUp", StatusBufferEffectType::Recovery>;
using SkillAttributeRecoveryUp = SkillRaisingRecord<"SkillAttributeRecoveryUp", StatusBufferEffectType::Recovery>;
using SkillJobRecoveryUp = SkillRaisingRecord<"SkillJobRecoveryUp", StatusBufferEffectType::Recovery>;

using SkillAttackPowerDown =
    SkillLoweringRecord<"SkillAttackPowerDown", StatusBufferEffectType::Attack, BuffTestOrder::GuardFirst>;
using SkillAttributeAttackPowerDown =
    SkillLoweringRecord<"SkillAttributeAttackPowerDown", StatusBufferEffectType::Attack, BuffTestOrder::GuardFirst>;
using SkillJobAttackPowerDown = SkillLoweringRecord<"SkillJobAttackPowerDown", StatusBufferEffectType::Attack>;
using SkillDefencePowerDown = SkillLoweringRecord<"SkillDefencePowerDown", StatusBufferEffectType::Defence>;
using SkillAttributeDefencePowerDown =
    SkillLoweringRecord<"SkillAttributeDefencePowerDown", StatusBufferEffectType::Defence>;
using SkillJobDefencePowerDown = SkillLoweringRecord<"SkillJobDefencePowerDown", StatusBufferEffectType::Defence>;
using SkillCriticalDown = SkillLoweringRecord<"SkillCriticalDown", StatusBufferEffectType::Critical>;
using SkillAttributeCriticalDown = SkillLoweringRecord<"SkillAttributeCriticalDown", StatusBufferEffectType::Critical>;
using SkillJobCriticalDown = SkillLoweringRecord<"SkillJobCriticalDown", StatusBufferEffectType::Critical>;
using SkillRecoveryDown = SkillLoweringRecord<"SkillRecoveryDown", StatusBufferEffectType::Recovery>;
using SkillAttributeRecoveryDown = SkillLoweringRecord<"SkillAttributeRecoveryDown", StatusBufferEffectType::Recovery>;
using SkillJobRecoveryDown = SkillLoweringRecord<"SkillJobRecoveryDown", StatusBufferEffectType::Recovery>;

}  // namespace Vantle
