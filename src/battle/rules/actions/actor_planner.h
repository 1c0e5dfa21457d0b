// Plans and plays the turn of one enemy or NPC. Every record changes the battle as it is made, so
// each actor plans on what the ones before it left. A planner serves a single Create.
#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "battle/rules/actions/actor_records.h"
#include "battle/rules/actions/movement_geometry.h"
#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_rect.h"

namespace Vantle {

class CharacterActionsFactory {
 public:
  // Draws from `random`, the generator of the battle that `field` belongs to.
  CharacterActionsFactory(RandomGenerator& random, CharacterPtr player, FieldPtr field)
      : random(random), playerCharacter(std::move(player)), puzzleField(std::move(field)) {}
  virtual ~CharacterActionsFactory() = default;

  std::shared_ptr<ActorActions> Create(const CharacterPtr& actor);

  // Whom the actor faces and walks to or from. Asked anew at every step.
  virtual CharacterPtr GetTargetCharacter(const CharacterPtr& /*actor*/) const { return playerCharacter; }
  bool IsBreakOffMove(const CharacterPtr& actor) const;

  // Each returns its executed record, or null where it does not apply.
  std::shared_ptr<ActorActionBase> StatusCountDown(const CharacterPtr& actor) const;
  std::shared_ptr<ActorActionBase> LaunchFloorGimmick(const CharacterPtr& actor);
  std::shared_ptr<ActorActionBase> UseSkill(const CharacterPtr& actor);
  std::shared_ptr<ActorActionBase> Sleep(const CharacterPtr& actor) const;
  std::shared_ptr<ActorActionBase> Regenerate(const CharacterPtr& actor) const;
  std::shared_ptr<ActorActionBase> Poison(const CharacterPtr& actor) const;
  std::shared_ptr<ActorActionBase> Burn(const CharacterPtr& actor) const;
  std::shared_ptr<ActorActionBase> StatusRelease(const CharacterPtr& actor);

  // The records of one action pattern: the skill as soon as it reaches anyone, else the walk, then a turn to face
  // the target.
  ActorActionList CreateComeActions(const CharacterPtr& actor);
  ActorActionList CreateComeAimActions(const CharacterPtr& actor);
  ActorActionList CreateAimActions(const CharacterPtr& actor);
  ActorActionList CreateAwayActions(const CharacterPtr& actor);
  ActorActionList CreateAwayAimActions(const CharacterPtr& actor);
  ActorActionList CreateWaitActions(const CharacterPtr& actor);

  // One step of a pattern's walk, to the first cell that its choices offer; null where there is none.
  std::shared_ptr<ActorMove> ComeMove(const CharacterPtr& actor) const;
  std::shared_ptr<ActorMove> ComeAimMove(const CharacterPtr& actor) const;
  std::shared_ptr<ActorMove> AimMove(const CharacterPtr& actor) const;
  std::shared_ptr<ActorMove> AwayMove(const CharacterPtr& actor) const;
  std::shared_ptr<ActorMove> AwayAimMove(const CharacterPtr& actor) const;

  // Null for an empty list.
  static std::shared_ptr<ActorActionBase> GetLastAction(const ActorActionList& actions);

  // Not part of any turn. The attack strikes the allies in the enemy's own range and removes the NPCs it kills.
  std::shared_ptr<ActorActionBase> Paralysis(const CharacterPtr& actor) const;
  std::shared_ptr<ActorAttack> Attack(const CharacterPtr& enemy) const;

  CharacterList DamagedTargets;
  GimmickList DamagedGimmicks;
  CharacterList StartUncontrollableEnemies;

 protected:
  // The player, after a note in the log.
  CharacterPtr TargetOfUnknownType(const CharacterPtr& actor) const;
  std::shared_ptr<ActorAttack> AttackAlliesIn(const CharacterPtr& enemy, std::vector<PuzzleBoardRect> areas) const;
  // Merges the record's lists into the planner's.
  void Collect(const ActorActionBase& record);

  RandomGenerator& random;
  CharacterPtr playerCharacter;
  FieldPtr puzzleField;

 private:
  using StepMove = std::shared_ptr<ActorMove> (CharacterActionsFactory::*)(const CharacterPtr&) const;
  using CellChoice = MovementGeometry::Cell (*)(const CharacterPtr&, const CharacterPtr&,
                                                const MovementGeometry::Cells&);

  void Act(const CharacterPtr& actor, ActorActionList& actions);
  // What the six patterns share. Without a step the actor only faces its target, unless its skill reaches.
  ActorActionList CreatePatternActions(const CharacterPtr& actor, StepMove step, bool stopsWhenAdjacent);
  std::shared_ptr<ActorMove> Move(const CharacterPtr& actor, std::initializer_list<CellChoice> choices) const;
  CharacterPtr FaceTarget(const CharacterPtr& actor) const;
};

class EnemyCharacterActionsFactory final : public CharacterActionsFactory {
 public:
  using CharacterActionsFactory::CharacterActionsFactory;

  CharacterPtr GetTargetCharacter(const CharacterPtr& actor) const override;
  // Not part of any turn. Strikes the allies in the range of the enemy's current skill.
  std::shared_ptr<ActorAttack> Attack(const CharacterPtr& enemy);
};

class NonPlayerCharacterActionsFactory final : public CharacterActionsFactory {
 public:
  using CharacterActionsFactory::CharacterActionsFactory;

  CharacterPtr GetTargetCharacter(const CharacterPtr& actor) const override;
  // The nearest living enemy, the earliest in the field's list on a tie.
  CharacterPtr GetTargetEnemy(const CharacterPtr& character) const;
};

}  // namespace Vantle
