// Plans and plays the turn of one enemy or NPC. Every record changes the battle as it is made, so
// each actor plans on what the ones before it left. A planner serves a single Create.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/rules/actions/actor_records.h"
#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_rect.h"

namespace Vantle {

class CharacterActionsFactory {
 public:
  CharacterActionsFactory(CharacterPtr player, FieldPtr field)
      : playerCharacter(std::move(player)), puzzleField(std::move(field)) {}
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

  CharacterPtr playerCharacter;
  FieldPtr puzzleField;

 private:
  struct Pattern;

  void Act(const CharacterPtr& actor, ActorActionList& actions);
  void FollowPattern(const CharacterPtr& actor, const Pattern& pattern, ActorActionList& actions);
  bool TakeStep(const CharacterPtr& actor, const Pattern& pattern, ActorActionList& actions) const;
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
