/*
 * Carries out the records of an actor's turn: each Execute changes the battle at once and notes in
 * the record what came of it. The skill, gimmick and attack records pass those they hit through
 * AddDamagedTarget, which also lists the dead, so damage has to land before a target is added.
 * ActorActions then holds the lists of the whole turn and works out its own list of the dead.
 */
#include "battle/rules/actions/actor_records.h"

#include "base/log.h"
#include "battle/rules/actions/hit.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_action_base.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/rules/skills/skill_action_base.h"
#include "battle/rules/skills/skill_actions_factory.h"

namespace Vantle {

void ActorActionBase::AddDamagedTarget(const CharacterPtr& target) {
  AppendOnce(DamagedTargets, target);
  if (target && InGameCharacterSpecification().IsDead(target)) AppendOnce(DeadTargets, target);
}

void ActorActionBase::AddDamagedTargets(const CharacterList& targets) {
  for (const CharacterPtr& target : targets) AddDamagedTarget(target);
}

void ActorActionBase::AddDamagedGimmick(const GimmickPtr& gimmick) {
  AppendOnce(DamagedGimmicks, gimmick);
  if (gimmick && gimmick->IsBroken()) AppendOnce(DeadGimmicks, gimmick);
}

void ActorActionBase::AddDamagedGimmicks(const GimmickList& gimmicks) {
  for (const GimmickPtr& gimmick : gimmicks) AddDamagedGimmick(gimmick);
}

ActorActions::ActorActions(ActorActionList actions, CharacterList damagedTargets, GimmickList damagedGimmicks,
                           CharacterList startUncontrollableEnemies)
    : Actions(std::move(actions)),
      DamagedTargets(std::move(damagedTargets)),
      DamagedGimmicks(std::move(damagedGimmicks)),
      StartUncontrollableEnemies(std::move(startUncontrollableEnemies)) {
  // Deaths are read from the hit points when the turn is put together, so a target wounded by one
  // record and killed by a later one counts. The loop reads the member because the parameter has
  // been moved from.
  for (const CharacterPtr& target : DamagedTargets) {
    if (InGameCharacterSpecification().IsDead(target)) DeadTargets.push_back(target);
  }
}

// Has to be built before the step is executed, since the path starts at the cell where the
// character stands now.
ActorMove::ActorMove(const CharacterPtr& character, PuzzleBoardPoint to)
    : ActorActionBase(character), WalkedPath(character->Position, to) {}

void ActorMove::Execute(RandomGenerator& /*random*/) { Character->SetPosition(To); }

void ActorUseSkill::Execute(RandomGenerator& random) {
  // Noted before the return below, so even a record without a skill, whose SkillActions stays
  // null, tells where the actor faced.
  Direction = Character->Direction;
  if (!Character->CurrentEnemySkillInformation) return;

  SkillActions =
      SkillActionsFactory(random, Character, puzzleField).CreateEnemySkill(Character->CurrentEnemySkillInformation);
  AddDamagedTargets(SkillActions->DamagedTargets);
  AddDamagedGimmicks(SkillActions->DamagedGimmicks);
  // Reaction damage lists nobody, and the view only takes away those that a record lists as dead.
  if (InGameCharacterSpecification().IsDead(Character)) AddDamagedTarget(Character);
}

void ActorLaunchFloorGimmick::Execute(RandomGenerator& random) {
  // Walks the record's own list, so a gimmick that is taken off the field on the way does not
  // disturb the loop. If an enemy dies on the second of three gimmicks, GimmickActions ends with
  // two entries and the third never goes off.
  for (const GimmickPtr& gimmick : FloorGimmicks) {
    GimmickActions.push_back(StepOnFloorGimmick(random, Character, puzzleField, gimmick));
    AddDamagedTargets(GimmickActions.back()->DamagedTargets);
    // A fallen NPC still sets off the rest.
    if (Character->IsEnemy() && InGameCharacterSpecification().IsDead(Character)) break;
  }
}

void ActorAttack::Execute(RandomGenerator& random) {
  const Striker striker = Striker::Of(random, Character);
  const bool traced = Character->IsEnemy();
  for (const CharacterPtr& target : Targets) {
    if (traced) Log::Error("・敵ID:{0}の攻撃 -> {1}", Character->Id, target->IsPlayer() ? "プレイヤー" : "NPC");
    const Hit hit = striker.Strike(random, *target, 0, 0);
    if (traced && hit.Miss) LogMiss(*target);
    // The damage lands first, so that AddDamagedTarget sees a target this hit has killed. A missed
    // target gets its entry and is listed as well.
    damages.Set(target, LandHit(random, target, hit, StartUncontrollableEnemies));
    AddDamagedTarget(target);
  }
}

void ActorStatusRelease::Execute(RandomGenerator& /*random*/) {
  ReleaseEnded(*Character);
  if (InGameCharacterSpecification().IsDead(Character)) AddDamagedTarget(Character);
}

}  // namespace Vantle
