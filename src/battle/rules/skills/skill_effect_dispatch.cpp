// Maps each skill effect type to the record that carries it out.
#include "battle/rules/skills/skill_actions_factory.h"

#include <optional>

#include "base/log.h"
#include "battle/rules/actions/action_record.h"
#include "battle/rules/characters/status_effects.h"
#include "battle/rules/skills/ailment_effects.h"
#include "battle/rules/skills/buff_effects.h"
#include "battle/rules/skills/field_effects.h"
#include "battle/rules/skills/hitpoint_effects.h"

namespace Vantle {
namespace {

using BuffBuilder = std::shared_ptr<SkillActionBase> (*)(RandomGenerator&, const CharacterPtr&, const CharacterList&,
                                                         const SkillEffectValues&, float, BuffScope);

// Gives every buff record a function of the same signature, so that the table below can hold plain
// function pointers. `Record` must be constructible from these arguments in this order, without
// the generator.
template <class Record>
std::shared_ptr<SkillActionBase> BuildBuff(RandomGenerator& random, const CharacterPtr& actor,
                                           const CharacterList& targets, const SkillEffectValues& values, float combo,
                                           BuffScope scope) {
  return ExecuteRecord<Record>(random, actor, targets, values, combo, scope);
}

// One stat raised or lowered: an unscoped type, then four consecutive types each for the suits and the jobs.
struct BuffFamily {
  ActiveSkillEffectType Plain;
  // First of the four suit types. The other three are found by their distance from it and are not
  // listed.
  ActiveSkillEffectType Spade;
  // First of the four job types, used in the same way.
  ActiveSkillEffectType Soldier;
  // Builds the unscoped record and is handed an empty scope; the other two builders receive the
  // suit or job that was found.
  BuffBuilder BuildPlain;
  BuffBuilder BuildForAttribute;
  BuffBuilder BuildForJob;
};

using EffectType = ActiveSkillEffectType;

// A new stat needs only a row here, provided its enum values keep the layout described above. Rows
// are tried from top to bottom and the first match wins, so no two runs may overlap.
constexpr BuffFamily BuffFamilies[] = {
    {EffectType::AttackUp, EffectType::AttackUpSpade, EffectType::AttackUpSoldier, BuildBuff<SkillAttackPowerUp>,
     BuildBuff<SkillAttributeAttackPowerUp>, BuildBuff<SkillJobAttackPowerUp>},
    {EffectType::DefenceUp, EffectType::DefenceUpSpade, EffectType::DefenceUpSoldier, BuildBuff<SkillDefencePowerUp>,
     BuildBuff<SkillAttributeDefencePowerUp>, BuildBuff<SkillJobDefencePowerUp>},
    {EffectType::CriticalUp, EffectType::CriticalUpSpade, EffectType::CriticalUpSoldier, BuildBuff<SkillCriticalUp>,
     BuildBuff<SkillAttributeCriticalUp>, BuildBuff<SkillJobCriticalUp>},
    {EffectType::AttackDown, EffectType::AttackDownSpade, EffectType::AttackDownSoldier,
     BuildBuff<SkillAttackPowerDown>, BuildBuff<SkillAttributeAttackPowerDown>, BuildBuff<SkillJobAttackPowerDown>},
    {EffectType::DefenceDown, EffectType::DefenceDownSpade, EffectType::DefenceDownSoldier,
     BuildBuff<SkillDefencePowerDown>, BuildBuff<SkillAttributeDefencePowerDown>, BuildBuff<SkillJobDefencePowerDown>},
};

// The suit or job (both number from 1 to 4) that `type` stands for in the run beginning at `first`.
template <class Scope>
std::optional<Scope> ScopeInRun(EffectType type, EffectType first) {
  // With `first` at 20, type 22 gives 22 - 20 + 1 = 3, the third suit or job. Type 19 gives 0 and
  // type 24 gives 5, and both are rejected.
  const int number = static_cast<int>(type) - static_cast<int>(first) + 1;
  return number >= 1 && number <= 4 ? std::optional(static_cast<Scope>(number)) : std::nullopt;
}

// Tries the unscoped type, the suits and then the jobs of each family in turn. Null means that no
// family covers the type, which the caller uses to detect an unknown one.
std::shared_ptr<SkillActionBase> ActivateBuff(RandomGenerator& random, EffectType type, const CharacterPtr& actor,
                                              const CharacterList& targets, const SkillEffectValues& values,
                                              float combo) {
  for (const BuffFamily& family : BuffFamilies) {
    if (type == family.Plain) return family.BuildPlain(random, actor, targets, values, combo, {});
    // Tests whether a suit was found, not its value; the same number would mean a job in the next
    // check.
    if (const auto suit = ScopeInRun<Attribute>(type, family.Spade))
      return family.BuildForAttribute(random, actor, targets, values, combo, *suit);
    if (const auto job = ScopeInRun<CharacteristicType>(type, family.Soldier))
      return family.BuildForJob(random, actor, targets, values, combo, *job);
  }
  return nullptr;
}

}  // namespace

// Makes the record and runs it at once, so the battle has already changed when this returns.
// Single types are handled in the switch, and what falls through is looked up among the buff
// families.
std::shared_ptr<SkillActionBase> SkillActionsFactory::ActivateSkillEffect(
    ActiveSkillEffectType effectType, const SkillEffectValues& effectValue, Attribute attribute,
    const AttackRange& attackRange, const CharacterList& targetCharacters, int skillComboCount,
    float comboEnhancingValue) const {
  using Ailment = StatusAilmentEffectType;
  using BreakType = SkillBreakGimmick::BreakType;
  const CharacterPtr& actor = activateCharacter;
  // Null unless a member's skill is being fired; the hit point effects then use the actor's own
  // stats.
  const MemberPtr& member = activateMember;
  const CharacterList& targets = targetCharacters;
  const SkillEffectValues& values = effectValue;
  const float combo = comboEnhancingValue;

  switch (effectType) {
    // Returns before the buff lookup, so a skill without a sub effect logs no error.
    case EffectType::None: return nullptr;
    case EffectType::AttackByPower:
      return ExecuteRecord<SkillAttackByPower>(random, actor, member, targets, attribute, values, combo);
    case EffectType::AttackByPercentage:
      return ExecuteRecord<SkillAttackByPercentage>(random, actor, member, targets, attribute, values, combo);
    case EffectType::Absorption:
      // Takes no combo value: the record fixes its enhancement at 0. Its attribute also comes
      // after the values, unlike in the attacks above.
      return ExecuteRecord<SkillAbsorption>(random, actor, member, targets, values, attribute);
    // Gets no targets, because it hurts only the actor, and so takes effect even when nobody is in
    // range.
    case EffectType::ReactionDamage: return ExecuteRecord<SkillReactionDamage>(random, actor, values);
    case EffectType::RecoveryByPower:
      return ExecuteRecord<SkillRecoveryByPower>(random, actor, member, targets, attribute, values, combo);
    case EffectType::RecoveryByPercentage:
      return ExecuteRecord<SkillRecoveryByPercentage>(random, actor, member, targets, values, combo);
    case EffectType::RegenerateSmall:
      // The three strengths share one record class and differ only in the ailment passed on.
      return ExecuteRecord<SkillRegenerate>(random, actor, targets, values, combo, Ailment::RegenerateSmall);
    case EffectType::RegenerateMiddle:
      return ExecuteRecord<SkillRegenerate>(random, actor, targets, values, combo, Ailment::RegenerateMiddle);
    case EffectType::RegenerateBig:
      return ExecuteRecord<SkillRegenerate>(random, actor, targets, values, combo, Ailment::RegenerateBig);
    case EffectType::Poison: return ExecuteRecord<SkillPoison>(random, actor, targets, values, combo);
    case EffectType::Burn: return ExecuteRecord<SkillBurn>(random, actor, targets, values, combo);
    case EffectType::Paralysis: return ExecuteRecord<SkillParalysis>(random, actor, targets, values, combo);
    case EffectType::Sleep: return ExecuteRecord<SkillSleep>(random, actor, targets, values, combo);
    // Needs the field to move characters on it; combo enhancement does not apply.
    case EffectType::BlowOff: return ExecuteRecord<SkillBlowOff>(random, actor, targets, values, puzzleField);
    case EffectType::SetGimmick:
      // Works on cells in range, not on the chosen targets. It is the one effect given the combo
      // count itself and not the enhancing value.
      return ExecuteRecord<SkillSetGimmick>(random, actor, member, attackRange, puzzleField, values, skillComboCount);
    case EffectType::BreakGimmickEnemy:
      // ForEnemy names the side that benefits, so this breaks gimmicks of the side opposed to the
      // enemies.
      return ExecuteRecord<SkillBreakGimmick>(random, actor, attackRange, puzzleField, BreakType::ForEnemy);
    case EffectType::BreakGimmickPlayer:
      return ExecuteRecord<SkillBreakGimmick>(random, actor, attackRange, puzzleField, BreakType::ForPlayer);
    // Not an error yet, since every buff type arrives here.
    default: break;
  }
  auto buff = ActivateBuff(random, effectType, actor, targets, values, combo);
  // An unknown type is logged by number and returned as null. The caller skips it, and the rest of
  // the skill still goes ahead.
  if (!buff) Log::Error("未実装:{0}", static_cast<int>(effectType));
  return buff;
}

}  // namespace Vantle
