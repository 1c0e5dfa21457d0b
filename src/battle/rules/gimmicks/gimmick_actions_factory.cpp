/*
 * Runs gimmick launches and wraps their records in a bundle for the caller. The gimmick phase
 * first advances the turn counters, then asks for each gimmick's share; a launch outside that
 * phase goes straight to Launch with the turn it happened in. Launch picks the targets, runs the
 * main and the sub effect on them and frames the result with start and end records. Damaged
 * targets and enemies that start to be uncontrollable gather in the factory and go into each
 * bundle it makes.
 */
#include "battle/rules/gimmicks/gimmick_actions_factory.h"

#include "base/log.h"
#include "battle/rules/actions/action_record.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_records.h"
#include "battle/rules/gimmicks/gimmick_targets.h"
#include "battle/rules/skills/effect_values.h"
#include "core/constants/in_game_constant.h"

namespace Vantle {

// Has to run before Create in the same phase: the launch and disappearance tests read CurrentTurn,
// and a new gimmick still at turn 0 would already pass the launch test.
std::shared_ptr<GimmickActions> GimmickActionsFactory::CreateTurnStartActions(const GimmickList& gimmicks) const {
  return Bundle({ExecuteRecord<AllGimmickAdvanceTurn>(gimmicks)});
}

std::shared_ptr<GimmickActions> GimmickActionsFactory::Create(const GimmickPtr& gimmick) {
  switch (Deref(gimmick).BootTypeId) {
    case InGameConstant::GIMMICK_BOOT_TYPE_TURN_STOMP:
    case InGameConstant::GIMMICK_BOOT_TYPE_TURN: return Bundle(CreateTurnActions(gimmick));
    case InGameConstant::GIMMICK_BOOT_TYPE_IMPACT: Log::Error("未実装:GIMMICK_BOOT_TYPE_IMPACT"); return Bundle({});
    default: Log::Error("未定義"); return Bundle({});
  }
}

// Looks at neither the turn counter nor the boot type, so the caller decides that the launch is
// due.
std::shared_ptr<GimmickActions> GimmickActionsFactory::CreateLaunchActions(const GimmickPtr& gimmick,
                                                                           TurnType turnType) {
  return Bundle(Launch(gimmick, turnType));
}

GimmickActionList GimmickActionsFactory::CreateTurnActions(const GimmickPtr& gimmick) {
  GimmickActionList actions;
  // Turn type None marks a launch that the gimmick phase set off, not a character's turn.
  if (gimmick->IsLaunchTurn()) {
    actions = Launch(gimmick, TurnType::None);
    // The early return keeps a one-time gimmick from being removed a second time below, and it
    // leaves no disappearance record.
    if (gimmick->OneTimeFlag) {
      puzzleField->RemoveGimmick(gimmick);
      return actions;
    }
  }
  // Checked after the launch, so a gimmick whose last turn is also a launch turn still launches:
  // its launch records come first, then its disappearance.
  if (gimmick->IsDisappearanceTurn()) {
    actions.push_back(std::make_shared<GimmickDisappearance>(gimmick));
    puzzleField->RemoveGimmick(gimmick);
  }
  return actions;
}

// The order of steps also fixes the order of draws from the shared generator: the targets, then
// the main effect, then the sub effect. Swapping them would change the outcome of a battle
// replayed from the same random sequence.
GimmickActionList GimmickActionsFactory::Launch(const GimmickPtr& gimmick, TurnType turnType) {
  // The limit comes from the main effect's values, and both effects get the same chosen list. Each
  // effect record then narrows its own copy by its own values.
  const int targetNumber = WholeEffectValue(Deref(gimmick).mainSkillEffectValue, EffectKey::TargetLimit);
  const CharacterList targets = GetGimmickTargetCharacterService(random, puzzleField).Get(gimmick, targetNumber);

  GimmickActionList actions;
  actions.push_back(ExecuteRecord<GimmickLaunchStart>(gimmick));
  actions.push_back(
      std::make_shared<GimmickLaunchStageEffect>(gimmick, gimmick->StageEffectGroupId, targets, GimmickList()));
  // A launch that finds nobody still leaves its start, stage effect and end records.
  if (!targets.empty()) {
    AppendOnce(actions, LaunchEffect(gimmick->EffectType, gimmick, targets, gimmick->mainSkillEffectValue, turnType));
    AppendOnce(actions, LaunchEffect(gimmick->SubEffectType, gimmick, targets, gimmick->subSkillEffectValue, turnType));
  }
  actions.push_back(std::make_shared<GimmickLaunchEnd>(gimmick, launchedCharacter, targets, turnType));
  return actions;
}

// Gives null for an effect of type None. The type is cast from a master id, so it can be a number
// outside the enum; such a value matches no case and reaches the log line after the switch.
std::shared_ptr<GimmickActionBase> GimmickActionsFactory::LaunchEffect(GimmickEffectType type,
                                                                       const GimmickPtr& gimmick,
                                                                       const CharacterList& targets,
                                                                       const SkillEffectValues& effectValue,
                                                                       TurnType turnType) {
  switch (type) {
    case GimmickEffectType::None: return nullptr;
    case GimmickEffectType::Attack:
      return CollectDamage(ExecuteRecord<GimmickLaunchAttack>(random, gimmick, targets, effectValue, turnType,
                                                              puzzleField->PlayerCharacter));
    case GimmickEffectType::AttackByPercentage:
      return CollectDamage(ExecuteRecord<GimmickLaunchAttackByPercentage>(random, gimmick, targets, effectValue,
                                                                          turnType, puzzleField->PlayerCharacter));
    case GimmickEffectType::AttackDown:
      return ExecuteRecord<GimmickLaunchAttackPowerDown>(random, gimmick, targets, effectValue, turnType);
    case GimmickEffectType::DeffenceDown:
      return ExecuteRecord<GimmickLaunchDefencePowerDown>(random, gimmick, targets, effectValue, turnType);
    case GimmickEffectType::Poison:
      return ExecuteRecord<GimmickLaunchPoison>(random, gimmick, targets, effectValue, turnType);
    case GimmickEffectType::Burn:
      return ExecuteRecord<GimmickLaunchBurn>(random, gimmick, targets, effectValue, turnType);
    case GimmickEffectType::Paralysis:
      return ExecuteRecord<GimmickLaunchParalysis>(random, gimmick, targets, effectValue, turnType);
    case GimmickEffectType::Sleep:
      return ExecuteRecord<GimmickLaunchSleep>(random, gimmick, targets, effectValue, turnType);
  }
  Log::Error("ギミック効果未実装:{0}", static_cast<int>(type));
  return nullptr;
}

// The record must have been executed already, because its two lists are filled while it deals
// damage. Debuffs and ailments do not pass through here.
std::shared_ptr<GimmickActionBase> GimmickActionsFactory::CollectDamage(std::shared_ptr<GimmickDamageEffect> record) {
  AppendOnce(damagedTargets, record->DamagedTargets);
  AppendOnce(startUncontrollableEnemies, record->StartUncontrollableEnemies);
  return record;
}

// Copies the two lists and keeps the originals, so they grow over the factory's life: a second
// bundle from the same factory also names those hit in the first.
std::shared_ptr<GimmickActions> GimmickActionsFactory::Bundle(GimmickActionList actions) const {
  return std::make_shared<GimmickActions>(std::move(actions), damagedTargets, startUncontrollableEnemies);
}

}  // namespace Vantle
