#include "battle/rules/actions/actor_planner.h"

#include <optional>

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
std::shared_ptr<typename EnemyRecord::Body> Perform(const CharacterPtr& actor, const Arguments&... arguments) {
  if (actor->IsNonPlayer()) return ExecuteRecord<NpcRecord>(actor, arguments...);
  return ExecuteRecord<EnemyRecord>(actor, arguments...);
}

template <class EnemyRecord, class NpcRecord>
std::shared_ptr<ActorActionBase> PerformAilment(const CharacterPtr& actor, const AilmentPtr& ailment) {
  return ailment ? Perform<EnemyRecord, NpcRecord>(actor, ailment) : nullptr;
}

// Whether there was a record to append.
bool AppendRecord(ActorActionList& actions, std::shared_ptr<ActorActionBase> record) {
  if (!record) return false;
  actions.push_back(std::move(record));
  return true;
}

}  // namespace

// How an action pattern walks.
struct CharacterActionsFactory::Pattern {
  using CellChoice = MovementGeometry::Cell (*)(const CharacterPtr&, const CharacterPtr&,
                                                const MovementGeometry::Cells&);

  // None for the patterns that do nothing at all, not even face their target.
  static std::optional<Pattern> Of(EnemyActionPatternType type) {
    using namespace MovementGeometry;
    switch (type) {
      case EnemyActionPatternType::Come:
        return Pattern{{GetComeMovePoint, GetAimMovePoint, GetLevorotationMovePoint}, true};
      case EnemyActionPatternType::ComeAim:
        return Pattern{{GetAimMovePoint, GetComeMovePoint, GetLevorotationMovePoint}, true};
      case EnemyActionPatternType::Aim: return Pattern{{GetAimMovePoint}};
      case EnemyActionPatternType::Away: return Pattern{{GetAwayMovePoint, GetAwayAimMovePoint}};
      case EnemyActionPatternType::AwayAim: return Pattern{{GetAimMovePoint, GetAwayMovePoint}};
      case EnemyActionPatternType::Wait: return Pattern();
      default: return std::nullopt;
    }
  }

  // A step goes to the first cell that one of these offers.
  std::vector<CellChoice> Choices;
  bool StopsWhenAdjacent = false;
};

std::shared_ptr<ActorActions> CharacterActionsFactory::Create(const CharacterPtr& actor) {
  ActorActionList actions{StatusCountDown(NotNull(actor))};
  AppendRecord(actions, LaunchFloorGimmick(actor));
  if (!InGameCharacterSpecification().IsDead(actor)) Act(actor, actions);
  if (!InGameCharacterSpecification().IsDead(actor)) {
    AppendRecord(actions, Regenerate(actor));
    AppendRecord(actions, Poison(actor));
    AppendRecord(actions, Burn(actor));
    AppendRecord(actions, StatusRelease(actor));
  }
  return std::make_shared<ActorActions>(std::move(actions), DamagedTargets, DamagedGimmicks,
                                        StartUncontrollableEnemies);
}

void CharacterActionsFactory::Act(const CharacterPtr& actor, ActorActionList& actions) {
  if (AppendRecord(actions, Sleep(actor))) return;
  if (actor->IsTracking) return;  // It has moved with the player.

  if (const auto pattern = Pattern::Of(actor->ActionPattern)) FollowPattern(actor, *pattern, actions);
  RemoveDeadCharacters(*puzzleField, DamagedTargets);
}

// The actor uses its skill as soon as it reaches anyone, and that ends its walk. Paralysis does not
// keep it from setting out: it only breaks the walk off on a floor gimmick.
void CharacterActionsFactory::FollowPattern(const CharacterPtr& actor, const Pattern& pattern,
                                            ActorActionList& actions) {
  CharacterPtr target = FaceTarget(actor);
  if (AppendRecord(actions, UseSkill(actor))) return;

  const int walkCount = pattern.Choices.empty() ? 0 : actor->WalkCount;
  for (int step = 0; step < walkCount; ++step) {
    if (pattern.StopsWhenAdjacent && MovementGeometry::IsAdjacent(actor, target)) break;
    if (!TakeStep(actor, pattern, actions)) break;
    if (AppendRecord(actions, LaunchFloorGimmick(actor)) && IsBreakOffMove(actor)) return;

    target = FaceTarget(actor);
    if (AppendRecord(actions, UseSkill(actor))) return;
  }
  actions.push_back(Perform<EnemyCharacterTurnAround, NonPlayerCharacterTurnAround>(actor, actor->Direction));
}

bool CharacterActionsFactory::TakeStep(const CharacterPtr& actor, const Pattern& pattern,
                                       ActorActionList& actions) const {
  const auto validPoints =
      PuzzleFieldEmptyPointSpecification().GetEmptyPoints(actor, puzzleField, actor->CreateMovableAreas());
  if (validPoints.empty()) return false;

  const CharacterPtr target = GetTargetCharacter(actor);
  for (const Pattern::CellChoice choose : pattern.Choices) {
    const MovementGeometry::Cell cell = choose(actor, target, validPoints);
    if (!cell) continue;

    auto move = Perform<EnemyCharacterMove, NonPlayerCharacterMove>(actor, *cell);
    if (const auto last = std::dynamic_pointer_cast<ActorMove>(actions.back())) {
      last->AddMovePoint(*cell);
    } else {
      actions.push_back(std::move(move));
    }
    return true;
  }
  return false;
}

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
  return Perform<EnemyCharacterStatusCountDown, NonPlayerCharacterStatusCountDown>(actor);
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::LaunchFloorGimmick(const CharacterPtr& actor) {
  const GimmickList gimmicks = FindFloorGimmicksUnder(*puzzleField, actor);
  if (gimmicks.empty()) return nullptr;

  auto record =
      Perform<EnemyCharacterLaunchFloorGimmick, NonPlayerCharacterLaunchFloorGimmick>(actor, puzzleField, gimmicks);
  Collect(*record);
  return record;
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::UseSkill(const CharacterPtr& actor) {
  const auto skill = actor->CurrentEnemySkillInformation;
  if (!skill) return nullptr;

  const AttackRange range = AttackRangeFactory().Create(skill->AttackRangeType, actor->Direction);
  const CharacterList reached =
      GetSkillTargetsService(puzzleField)
          .GetCharacters(actor, actor->Position, range, skill->AttackTargetTypeId, skill->ThroughBlockFlag);
  if (reached.empty() && !skill->IgnoreTarget) return nullptr;

  auto record = Perform<EnemyCharacterUseSkill, NonPlayerCharacterUseSkill>(actor);
  Collect(*record);
  return record;
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::Sleep(const CharacterPtr& actor) const {
  return PerformAilment<EnemyCharacterSleep, NonPlayerCharacterSleep>(
      actor, actor->GetStatusAilmentData(StatusAilmentEffectType::Sleep));
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::Paralysis(const CharacterPtr& actor) const {
  return PerformAilment<EnemyCharacterParalysis, NonPlayerCharacterParalysis>(
      actor, actor->GetStatusAilmentData(StatusAilmentEffectType::Paralysis));
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::Regenerate(const CharacterPtr& actor) const {
  return PerformAilment<EnemyCharacterRegenerate, NonPlayerCharacterRegenerate>(actor, FindRegeneration(*actor));
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::Poison(const CharacterPtr& actor) const {
  return PerformAilment<EnemyCharacterPoison, NonPlayerCharacterPoison>(
      actor, actor->GetStatusAilmentData(StatusAilmentEffectType::Poison));
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::Burn(const CharacterPtr& actor) const {
  return PerformAilment<EnemyCharacterBurn, NonPlayerCharacterBurn>(
      actor, actor->GetStatusAilmentData(StatusAilmentEffectType::Burn));
}

std::shared_ptr<ActorActionBase> CharacterActionsFactory::StatusRelease(const CharacterPtr& actor) {
  auto record = Perform<EnemyCharacterStatusRelease, NonPlayerCharacterStatusRelease>(actor);
  Collect(*record);
  return record;
}

std::shared_ptr<ActorAttack> CharacterActionsFactory::Attack(const CharacterPtr& enemy) const {
  auto record = AttackAlliesIn(enemy, enemy->CreateAttackAreas());
  if (record) RemoveDeadCharacters(*puzzleField, record->DamagedTargets);
  return record;
}

std::shared_ptr<ActorAttack> CharacterActionsFactory::AttackAlliesIn(const CharacterPtr& enemy,
                                                                     std::vector<PuzzleBoardRect> areas) const {
  const CharacterList allies = puzzleField->FindAlly(PuzzleFieldInRangeSpecification(std::move(areas)));
  return allies.empty() ? nullptr : ExecuteRecord<EnemyCharacterAttack>(enemy, allies);
}

void CharacterActionsFactory::Collect(const ActorActionBase& record) {
  AppendOnce(DamagedTargets, record.DamagedTargets);
  AppendOnce(DamagedGimmicks, record.DamagedGimmicks);
  AppendOnce(StartUncontrollableEnemies, record.StartUncontrollableEnemies);
}

CharacterPtr CharacterActionsFactory::TargetOfUnknownType(const CharacterPtr& actor) const {
  Log::Error("Not Found AttackTargetTypeId:{0}", actor->AttackTargetTypeId);
  return playerCharacter;
}

CharacterPtr EnemyCharacterActionsFactory::GetTargetCharacter(const CharacterPtr& actor) const {
  switch (actor->AttackTargetTypeId) {
    case InGameConstant::ATTACK_TARGET_TYPE_ID_NONE:
    case InGameConstant::ATTACK_TARGET_TYPE_ID_ENEMY:
    case InGameConstant::ATTACK_TARGET_TYPE_ID_PLAYER: return playerCharacter;
    case InGameConstant::ATTACK_TARGET_TYPE_ID_NPC:
      return puzzleField->NonPlayerCharacters.empty() ? playerCharacter : puzzleField->NonPlayerCharacters.front();
    default: return TargetOfUnknownType(actor);
  }
}

std::shared_ptr<ActorAttack> EnemyCharacterActionsFactory::Attack(const CharacterPtr& enemy) {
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
      return enemy ? enemy : playerCharacter;
    }
    default: return TargetOfUnknownType(actor);
  }
}

CharacterPtr NonPlayerCharacterActionsFactory::GetTargetEnemy(const CharacterPtr& character) const {
  CharacterPtr nearest;
  for (const CharacterPtr& enemy : puzzleField->Enemies) {
    if (InGameCharacterSpecification().IsDead(enemy)) continue;
    if (!nearest || MovementGeometry::GetDistance(character, enemy) < MovementGeometry::GetDistance(character, nearest))
      nearest = enemy;
  }
  return nearest;
}

}  // namespace Vantle
