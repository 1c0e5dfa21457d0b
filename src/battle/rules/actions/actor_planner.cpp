/*
 * Plays out the turn of one enemy or NPC and returns the records of what it did. Create runs the
 * sequence: status countdown, floor gimmick, the action itself, then the ailments. Act picks a
 * movement pattern, and the patterns share CreatePatternActions, which alternates facing, skill
 * checks and single steps. Each record takes effect as it is made, so every later step works on
 * the changed state. The affected characters and gimmicks gather in lists on the factory, and the
 * enemy and NPC factories differ in how they choose a target.
 */
#include "battle/rules/actions/actor_planner.h"

#include "base/log.h"
#include "base/require.h"
#include "battle/rules/actions/action_record.h"
#include "battle/rules/actions/field_rules.h"
#include "battle/rules/actions/movement_geometry.h"
#include "battle/rules/actions/status_ticks.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/status_effects.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/field/puzzle_field_empty_point_specification.h"
#include "battle/rules/skills/skill_targets.h"
#include "core/constants/in_game_constant.h"
#include "domain/shared/attack_range.h"

namespace Vantle {
namespace {

// Executes the record of the actor's own family.
template <class EnemyRecord, class NpcRecord, class... Arguments>
std::shared_ptr<typename EnemyRecord::Body> Perform(RandomGenerator& random, const CharacterPtr& actor,
                                                    const Arguments&... arguments) {
  // Both branches return the enemy record's Body, so the NPC record paired with it must convert to
  // that type.
  if (actor->IsNonPlayer()) return ExecuteRecord<NpcRecord>(random, actor, arguments...);
  return ExecuteRecord<EnemyRecord>(random, actor, arguments...);
}

template <class EnemyRecord, class NpcRecord>
std::shared_ptr<ActorActionBase> PerformAilment(RandomGenerator& random, const CharacterPtr& actor,
                                                const AilmentPtr& ailment) {
  // No ailment gives no record, and AppendRecord then leaves the list as it is.
  return ailment ? Perform<EnemyRecord, NpcRecord>(random, actor, ailment) : nullptr;
}

// Whether there was a record to append.
bool AppendRecord(ActorActionList& actions, std::shared_ptr<ActorActionBase> record) {
  if (!record) return false;
  actions.push_back(std::move(record));
  return true;
}

}  // namespace

// The actor may fall to the floor gimmick before acting or to something during its action, so
// death is tested before each of the two later parts. A fallen actor still returns the records
// made up to then.
std::shared_ptr<ActorActions> CharacterActionsFactory::Create(const CharacterPtr& actor) {
  ActorActionList actions{StatusCountDown(NotNull(actor))};
  AppendRecord(actions, LaunchFloorGimmick(actor));
  if (!InGameCharacterSpecification().IsDead(actor)) Act(actor, actions);
  if (!InGameCharacterSpecification().IsDead(actor)) {
    // Regeneration is applied before the damage of poison and burn. These three make a record only
    // if the actor has the ailment, while StatusRelease makes one for every actor that gets this
    // far.
    AppendRecord(actions, Regenerate(actor));
    AppendRecord(actions, Poison(actor));
    AppendRecord(actions, Burn(actor));
    AppendRecord(actions, StatusRelease(actor));
  }
  // Built last, because the gimmick, the action and the status release all add to the three lists.
  return std::make_shared<ActorActions>(std::move(actions), DamagedTargets, DamagedGimmicks,
                                        StartUncontrollableEnemies);
}

void CharacterActionsFactory::Act(const CharacterPtr& actor, ActorActionList& actions) {
  // The sleep record stands in for the whole action. It is tested before tracking, so a sleeping
  // tracker gets one too.
  if (AppendRecord(actions, Sleep(actor))) return;
  if (actor->IsTracking) return;  // It has moved with the player.

  ActorActionList patternActions;
  switch (actor->ActionPattern) {
    case EnemyActionPatternType::Come: patternActions = CreateComeActions(actor); break;
    case EnemyActionPatternType::ComeAim: patternActions = CreateComeAimActions(actor); break;
    case EnemyActionPatternType::Aim: patternActions = CreateAimActions(actor); break;
    case EnemyActionPatternType::Away: patternActions = CreateAwayActions(actor); break;
    case EnemyActionPatternType::AwayAim: patternActions = CreateAwayAimActions(actor); break;
    case EnemyActionPatternType::Wait: patternActions = CreateWaitActions(actor); break;
    default: break;  // Following and joining make no actions of their own.
  }
  actions.insert(actions.end(), patternActions.begin(), patternActions.end());
  // Waits until the pattern is finished and covers all targets collected so far, including those
  // of the floor gimmick that went off before Act.
  RemoveDeadCharacters(*puzzleField, DamagedTargets);
}

// The flag makes the walk end beside the target; ComeAim sets it as well, the other patterns do
// not.
ActorActionList CharacterActionsFactory::CreateComeActions(const CharacterPtr& actor) {
  return CreatePatternActions(actor, &CharacterActionsFactory::ComeMove, true);
}

ActorActionList CharacterActionsFactory::CreateComeAimActions(const CharacterPtr& actor) {
  return CreatePatternActions(actor, &CharacterActionsFactory::ComeAimMove, true);
}

ActorActionList CharacterActionsFactory::CreateAimActions(const CharacterPtr& actor) {
  return CreatePatternActions(actor, &CharacterActionsFactory::AimMove, false);
}

ActorActionList CharacterActionsFactory::CreateAwayActions(const CharacterPtr& actor) {
  return CreatePatternActions(actor, &CharacterActionsFactory::AwayMove, false);
}

ActorActionList CharacterActionsFactory::CreateAwayAimActions(const CharacterPtr& actor) {
  return CreatePatternActions(actor, &CharacterActionsFactory::AwayAimMove, false);
}

// Without a step function the actor stays put: it faces its target, uses its skill if it can, and
// otherwise records only its direction.
ActorActionList CharacterActionsFactory::CreateWaitActions(const CharacterPtr& actor) {
  return CreatePatternActions(actor, nullptr, false);
}

// The actor uses its skill as soon as it reaches anyone, and that ends its walk. Paralysis does not
// keep it from setting out: it only breaks the walk off on a floor gimmick.
ActorActionList CharacterActionsFactory::CreatePatternActions(const CharacterPtr& actor, StepMove step,
                                                              bool stopsWhenAdjacent) {
  ActorActionList actions;
  // Facing comes before the skill, because UseSkill lays its range out along the actor's
  // direction.
  CharacterPtr target = FaceTarget(actor);
  if (AppendRecord(actions, UseSkill(actor))) return actions;

  // A null step has to give a count of zero, since the loop calls through the pointer.
  const int walkCount = step ? actor->WalkCount : 0;
  for (int i = 0; i < walkCount; ++i) {
    // Checked before each step, so an actor already beside its target does not move at all.
    if (stopsWhenAdjacent && MovementGeometry::IsAdjacent(actor, target)) break;
    auto move = (this->*step)(actor);
    // No suitable cell ends the walk, but the turn towards the target below is still recorded.
    if (!move) break;
    // Steps one after another make one move along a path.
    if (const auto last = std::dynamic_pointer_cast<ActorMove>(GetLastAction(actions))) {
      // The step has already been carried out, so the actor's position is the new end of the path
      // and the step's own record is dropped. Three plain steps give one move; a gimmick record in
      // between becomes the last action, and the next step starts a new move.
      last->AddMovePoint(actor->Position);
    } else {
      actions.push_back(std::move(move));
    }
    // The gimmick's record is stored before the break-off is considered, so it is kept even when
    // it ends the turn.
    if (AppendRecord(actions, LaunchFloorGimmick(actor)) && IsBreakOffMove(actor)) return actions;

    // The step may have changed where the target lies and, for an NPC, which enemy is nearest, so
    // both are worked out again before the skill is tried.
    target = FaceTarget(actor);
    if (AppendRecord(actions, UseSkill(actor))) return actions;
  }
  // Reached only when no skill was used and no gimmick broke off the walk. The direction is the
  // one that FaceTarget set last.
  actions.push_back(Perform<EnemyCharacterTurnAround, NonPlayerCharacterTurnAround>(random, actor, actor->Direction));
  return actions;
}

std::shared_ptr<ActorMove> CharacterActionsFactory::ComeMove(const CharacterPtr& actor) const {
  using namespace MovementGeometry;
  // The order is the preference, as Move takes the first choice that yields a cell. ComeAimMove
  // uses the same three with the first two swapped.
  return Move(actor, {GetComeMovePoint, GetAimMovePoint, GetLevorotationMovePoint});
}

std::shared_ptr<ActorMove> CharacterActionsFactory::ComeAimMove(const CharacterPtr& actor) const {
  using namespace MovementGeometry;
  return Move(actor, {GetAimMovePoint, GetComeMovePoint, GetLevorotationMovePoint});
}

std::shared_ptr<ActorMove> CharacterActionsFactory::AimMove(const CharacterPtr& actor) const {
  // There is no second choice, so the actor stands still when no cell suits its aim.
  return Move(actor, {MovementGeometry::GetAimMovePoint});
}

std::shared_ptr<ActorMove> CharacterActionsFactory::AwayMove(const CharacterPtr& actor) const {
  using namespace MovementGeometry;
  return Move(actor, {GetAwayMovePoint, GetAwayAimMovePoint});
}

std::shared_ptr<ActorMove> CharacterActionsFactory::AwayAimMove(const CharacterPtr& actor) const {
  using namespace MovementGeometry;
  // Aiming comes first here and backing off is the fallback, whereas AwayMove tries to back off
  // first.
  return Move(actor, {GetAimMovePoint, GetAwayMovePoint});
}

std::shared_ptr<ActorMove> CharacterActionsFactory::Move(const CharacterPtr& actor,
                                                         std::initializer_list<CellChoice> choices) const {
  // The choices pick only from cells that have room for the actor, so they need not check for
  // obstacles themselves.
  const auto validPoints =
      PuzzleFieldEmptyPointSpecification().GetEmptyPoints(actor, puzzleField, actor->CreateMovableAreas());
  if (validPoints.empty()) return nullptr;

  const CharacterPtr target = GetTargetCharacter(actor);
  for (const CellChoice choose : choices) {
    // An empty result means that this choice found nothing, and the next one is tried. The first
    // cell found is moved to at once.
    if (const MovementGeometry::Cell cell = choose(actor, target, validPoints)) {
      return Perform<EnemyCharacterMove, NonPlayerCharacterMove>(random, actor, *cell);
    }
  }
  return nullptr;
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::GetLastAction(const ActorActionList& actions) {
  // Null for an empty list makes the cast in CreatePatternActions fail, so the first step starts a
  // move of its own.
  return actions.empty() ? nullptr : actions.back();
}

// Besides finding the target this turns the actor, and it returns the target so that the caller
// tests adjacency against the same character.
CharacterPtr CharacterActionsFactory::FaceTarget(const CharacterPtr& actor) const {
  CharacterPtr target = GetTargetCharacter(actor);
  actor->SetDirection(MovementGeometry::GetTargetDirection(actor, target));
  return target;
}

bool CharacterActionsFactory::IsBreakOffMove(const CharacterPtr& actor) const {
  return InGameCharacterSpecification().IsDead(actor) || actor->HasStatusAilment(StatusAilmentEffectType::Paralysis) ||
         actor->HasStatusAilment(StatusAilmentEffectType::Sleep);
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::StatusCountDown(const CharacterPtr& actor) const {
  return Perform<EnemyCharacterStatusCountDown, NonPlayerCharacterStatusCountDown>(random, actor);
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::LaunchFloorGimmick(const CharacterPtr& actor) {
  const GimmickList gimmicks = FindFloorGimmicksUnder(*puzzleField, actor);
  if (gimmicks.empty()) return nullptr;

  auto record = Perform<EnemyCharacterLaunchFloorGimmick, NonPlayerCharacterLaunchFloorGimmick>(random, actor,
                                                                                                puzzleField, gimmicks);
  // The record has run by now, so its lists are filled and can be merged into the factory's.
  Collect(*record);
  return record;
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::UseSkill(const CharacterPtr& actor) {
  const auto skill = actor->CurrentEnemySkillInformation;
  // Without a chosen skill the actor just walks its pattern.
  if (!skill) return nullptr;

  const AttackRange range = AttackRangeFactory().Create(skill->AttackRangeType, actor->Direction);
  // This list only decides whether the skill is used; the record is given the field, not the list.
  const CharacterList reached =
      GetSkillTargetsService(puzzleField)
          .GetCharacters(actor, actor->Position, range, skill->AttackTargetTypeId, skill->ThroughBlockFlag);
  // A skill that ignores targets goes off even with nobody in range. Any other returns null here,
  // and the walk goes on.
  if (reached.empty() && !skill->IgnoreTarget) return nullptr;

  auto record = Perform<EnemyCharacterUseSkill, NonPlayerCharacterUseSkill>(random, actor, puzzleField);
  Collect(*record);
  return record;
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::Sleep(const CharacterPtr& actor) const {
  return PerformAilment<EnemyCharacterSleep, NonPlayerCharacterSleep>(
      random, actor, actor->GetStatusAilmentData(StatusAilmentEffectType::Sleep));
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::Paralysis(const CharacterPtr& actor) const {
  return PerformAilment<EnemyCharacterParalysis, NonPlayerCharacterParalysis>(
      random, actor, actor->GetStatusAilmentData(StatusAilmentEffectType::Paralysis));
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::Regenerate(const CharacterPtr& actor) const {
  return PerformAilment<EnemyCharacterRegenerate, NonPlayerCharacterRegenerate>(random, actor,
                                                                                FindRegeneration(*actor));
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::Poison(const CharacterPtr& actor) const {
  return PerformAilment<EnemyCharacterPoison, NonPlayerCharacterPoison>(
      random, actor, actor->GetStatusAilmentData(StatusAilmentEffectType::Poison));
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::Burn(const CharacterPtr& actor) const {
  return PerformAilment<EnemyCharacterBurn, NonPlayerCharacterBurn>(
      random, actor, actor->GetStatusAilmentData(StatusAilmentEffectType::Burn));
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::StatusRelease(const CharacterPtr& actor) {
  auto record = Perform<EnemyCharacterStatusRelease, NonPlayerCharacterStatusRelease>(random, actor);
  // Must happen before Create hands the lists to the result, or whatever the release affected
  // would be missing from it.
  Collect(*record);
  return record;
}

std::shared_ptr<ActorAttack> CharacterActionsFactory::Attack(const CharacterPtr& enemy) const {
  auto record = AttackAlliesIn(enemy, enemy->CreateAttackAreas());
  // This attack does not add to the factory's lists, so it removes the fallen from the field
  // itself.
  if (record) RemoveDeadCharacters(*puzzleField, record->DamagedTargets);
  return record;
}

std::shared_ptr<ActorAttack> CharacterActionsFactory::AttackAlliesIn(const CharacterPtr& enemy,
                                                                     std::vector<PuzzleBoardRect> areas) const {
  const CharacterList allies = puzzleField->FindAlly(PuzzleFieldInRangeSpecification(std::move(areas)));
  // Null when no ally stands in the areas, so an attack that hits nobody leaves no record.
  return allies.empty() ? nullptr : ExecuteRecord<EnemyCharacterAttack>(random, enemy, allies);
}

// Someone hit twice stays listed once, at the first hit: records for A, B and then B, C give A, B,
// C.
void CharacterActionsFactory::Collect(const ActorActionBase& record) {
  AppendOnce(DamagedTargets, record.DamagedTargets);
  AppendOnce(DamagedGimmicks, record.DamagedGimmicks);
  AppendOnce(StartUncontrollableEnemies, record.StartUncontrollableEnemies);
}

CharacterPtr CharacterActionsFactory::TargetOfUnknownType(const CharacterPtr& actor) const {
  Log::Error("Not Found AttackTargetTypeId:{0}", actor->AttackTargetTypeId);
  // Falls back to the player, so that the actor still has someone to face.
  return playerCharacter;
}

CharacterPtr EnemyCharacterActionsFactory::GetTargetCharacter(const CharacterPtr& actor) const {
  switch (actor->AttackTargetTypeId) {
    // Even an enemy whose target type is its own side or none faces and approaches the player.
    case InGameConstant::ATTACK_TARGET_TYPE_ID_NONE:
    case InGameConstant::ATTACK_TARGET_TYPE_ID_ENEMY:
    case InGameConstant::ATTACK_TARGET_TYPE_ID_PLAYER: return playerCharacter;
    case InGameConstant::ATTACK_TARGET_TYPE_ID_NPC:
      // Takes the first NPC in the field's list, not the nearest, and the player when there is
      // none.
      return puzzleField->NonPlayerCharacters.empty() ? playerCharacter : puzzleField->NonPlayerCharacters.front();
    default: return TargetOfUnknownType(actor);
  }
}

std::shared_ptr<ActorAttack> EnemyCharacterActionsFactory::Attack(const CharacterPtr& enemy) {
  // Uses the skill areas and collects the damaged, unlike the base factory's Attack, which uses
  // the attack areas.
  auto record = AttackAlliesIn(enemy, enemy->CreateSkillAreas());
  if (record) Collect(*record);
  return record;
}

CharacterPtr NonPlayerCharacterActionsFactory::GetTargetCharacter(const CharacterPtr& actor) const {
  switch (actor->AttackTargetTypeId) {
    case InGameConstant::ATTACK_TARGET_TYPE_ID_NONE:
    case InGameConstant::ATTACK_TARGET_TYPE_ID_PLAYER: return playerCharacter;
    case InGameConstant::ATTACK_TARGET_TYPE_ID_ENEMY: {
      const CharacterPtr enemy = GetTargetEnemy(actor);
      Log::Error("NPC found a target enemy: {0}", enemy ? "True" : "False");
      // With no living enemy left the NPC turns to the player instead.
      return enemy ? enemy : playerCharacter;
    }
    default: return TargetOfUnknownType(actor);
  }
}

CharacterPtr NonPlayerCharacterActionsFactory::GetTargetEnemy(const CharacterPtr& character) const {
  CharacterPtr nearest;
  for (const CharacterPtr& enemy : puzzleField->Enemies) {
    // The fallen can still be in the list, since they are removed only after an action is
    // finished.
    if (InGameCharacterSpecification().IsDead(enemy)) continue;
    // The comparison is strict, so the earlier enemy wins a tie: distances of 4, 2 and 2 pick the
    // second.
    if (!nearest || MovementGeometry::GetDistance(character, enemy) < MovementGeometry::GetDistance(character, nearest))
      nearest = enemy;
  }
  return nearest;
}

}  // namespace Vantle
