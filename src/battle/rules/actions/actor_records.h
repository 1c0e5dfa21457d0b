// The records of an actor's turn. An actor is a character that plans for itself: an enemy or an NPC.
//
// Both kinds share each record's body. They keep separate class names, listed at the end, because
// renderers are chosen by them.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/actions/character_records.h"
#include "battle/rules/actions/status_ticks.h"
#include "battle/rules/battle_types.h"
#include "core/board/field_direction.h"
#include "core/board/puzzle_board_point.h"

namespace Vantle {

struct GimmickActions;
struct SkillActions;

class ActorActionBase : public ActionRecord {
 public:
  explicit ActorActionBase(CharacterPtr character) : Character(std::move(character)) {}

  // Those that have no hit points left at this moment also count as dead.
  void AddDamagedTarget(const CharacterPtr& target);
  void AddDamagedTargets(const CharacterList& targets);
  void AddDamagedGimmick(const GimmickPtr& gimmick);
  void AddDamagedGimmicks(const GimmickList& gimmicks);

  CharacterPtr Character;
  CharacterList DamagedTargets;
  CharacterList DeadTargets;
  GimmickList DamagedGimmicks;
  GimmickList DeadGimmicks;
  CharacterList StartUncontrollableEnemies;
};

using ActorActionList = std::vector<std::shared_ptr<ActorActionBase>>;

// One actor's whole turn.
struct ActorActions {
  ActorActions(ActorActionList actions, CharacterList damagedTargets, GimmickList damagedGimmicks,
               CharacterList startUncontrollableEnemies);

  ActorActionList Actions;
  CharacterList DamagedTargets;
  CharacterList DeadTargets;
  GimmickList DamagedGimmicks;
  CharacterList StartUncontrollableEnemies;
};

class ActorMove : public ActorActionBase, public WalkedPath {
 public:
  ActorMove(const CharacterPtr& character, PuzzleBoardPoint to);
  void Execute(RandomGenerator& /*random*/);
  void AddMovePoint(PuzzleBoardPoint point) { Path.push_back(point); }
};

// The planner has already turned the character.
class ActorTurnAround : public ActorActionBase {
 public:
  ActorTurnAround(CharacterPtr character, FieldDirection direction)
      : ActorActionBase(std::move(character)), Direction(direction) {}
  void Execute(RandomGenerator& /*random*/) {}

  FieldDirection Direction;
};

// Fires the actor's current skill. Bosses that it drives uncontrollable are listed in SkillActions only.
class ActorUseSkill : public ActorActionBase {
 public:
  ActorUseSkill(CharacterPtr character, FieldPtr field)
      : ActorActionBase(std::move(character)), puzzleField(std::move(field)) {}
  void Execute(RandomGenerator& random);

  std::shared_ptr<Vantle::SkillActions> SkillActions;
  FieldDirection Direction = FieldDirection::None;

 private:
  FieldPtr puzzleField;
};

class ActorLaunchFloorGimmick : public ActorActionBase {
 public:
  ActorLaunchFloorGimmick(CharacterPtr character, FieldPtr field, GimmickList gimmicks)
      : ActorActionBase(std::move(character)), FloorGimmicks(std::move(gimmicks)), puzzleField(std::move(field)) {}
  void Execute(RandomGenerator& random);

  GimmickList FloorGimmicks;
  // One for each gimmick that went off.
  std::vector<std::shared_ptr<Vantle::GimmickActions>> GimmickActions;

 private:
  FieldPtr puzzleField;
};

// A normal attack. No action pattern makes one: actors do their damage through skills.
class ActorAttack : public ActorActionBase {
 public:
  ActorAttack(CharacterPtr character, CharacterList targets)
      : ActorActionBase(std::move(character)), Targets(std::move(targets)) {}
  void Execute(RandomGenerator& random);
  DamagePtr GetDamage(const CharacterPtr& target) const { return damages.Find(target); }

  CharacterList Targets;

 private:
  CharacterDamages damages;
};

// By itself only shown: what sleep and paralysis prevent is up to the planner.
class ActorAilment : public ActorActionBase {
 public:
  ActorAilment(CharacterPtr character, AilmentPtr statusAilmentData)
      : ActorActionBase(std::move(character)), StatusAilmentData(std::move(statusAilmentData)) {}
  void Execute(RandomGenerator& /*random*/) {}

  AilmentPtr StatusAilmentData;
};

class ActorAilmentDamage : public ActorAilment {
 public:
  using ActorAilment::ActorAilment;
  void Execute(RandomGenerator& random) {
    Damage = TickAilmentDamage(random, Character, *StatusAilmentData, StartUncontrollableEnemies);
  }

  DamagePtr Damage;
};

class ActorRegenerate : public ActorAilment {
 public:
  using ActorAilment::ActorAilment;
  void Execute(RandomGenerator& random) { Recovery = TickRegeneration(random, Character, *StatusAilmentData); }

  DamagePtr Recovery;
};

class ActorStatusCountDown : public ActorActionBase, public StatusSnapshot {
 public:
  using ActorActionBase::ActorActionBase;
  void Execute(RandomGenerator& /*random*/) { CountDown(*Character); }
};

// The last record of a turn. It lists the actor as dead if its own poison or burn has just killed it.
class ActorStatusRelease : public ActorActionBase, public StatusSnapshot {
 public:
  using ActorActionBase::ActorActionBase;
  void Execute(RandomGenerator& /*random*/);
};

using EnemyCharacterActionBase = ActorActionBase;
using EnemyCharacterActions = ActorActions;
using EnemyCharacterMove = NamedRecord<"EnemyCharacterMove", ActorMove>;
using EnemyCharacterTurnAround = NamedRecord<"EnemyCharacterTurnAround", ActorTurnAround>;
using EnemyCharacterUseSkill = NamedRecord<"EnemyCharacterUseSkill", ActorUseSkill>;
using EnemyCharacterLaunchFloorGimmick = NamedRecord<"EnemyCharacterLaunchFloorGimmick", ActorLaunchFloorGimmick>;
using EnemyCharacterAttack = NamedRecord<"EnemyCharacterAttack", ActorAttack>;
using EnemyCharacterPoison = NamedRecord<"EnemyCharacterPoison", ActorAilmentDamage>;
using EnemyCharacterBurn = NamedRecord<"EnemyCharacterBurn", ActorAilmentDamage>;
using EnemyCharacterParalysis = NamedRecord<"EnemyCharacterParalysis", ActorAilment>;
using EnemyCharacterSleep = NamedRecord<"EnemyCharacterSleep", ActorAilment>;
using EnemyCharacterRegenerate = NamedRecord<"EnemyCharacterRegenerate", ActorRegenerate>;
using EnemyCharacterStatusCountDown = NamedRecord<"EnemyCharacterStatusCountDown", ActorStatusCountDown>;
using EnemyCharacterStatusRelease = NamedRecord<"EnemyCharacterStatusRelease", ActorStatusRelease>;

using NonPlayerCharacterActionBase = ActorActionBase;
using NonPlayerCharacterActions = ActorActions;
using NonPlayerCharacterMove = NamedRecord<"NonPlayerCharacterMove", ActorMove>;
using NonPlayerCharacterTurnAround = NamedRecord<"NonPlayerCharacterTurnAround", ActorTurnAround>;
using NonPlayerCharacterUseSkill = NamedRecord<"NonPlayerCharacterUseSkill", ActorUseSkill>;
using NonPlayerCharacterLaunchFloorGimmick =
    NamedRecord<"NonPlayerCharacterLaunchFloorGimmick", ActorLaunchFloorGimmick>;
using NonPlayerCharacterAttack = NamedRecord<"NonPlayerCharacterAttack", ActorAttack>;
using NonPlayerCharacterPoison = NamedRecord<"NonPlayerCharacterPoison", ActorAilmentDamage>;
using NonPlayerCharacterBurn = NamedRecord<"NonPlayerCharacterBurn", ActorAilmentDamage>;
using NonPlayerCharacterParalysis = NamedRecord<"NonPlayerCharacterParalysis", ActorAilment>;
using NonPlayerCharacterSleep = NamedRecord<"NonPlayerCharacterSleep", ActorAilment>;
using NonPlayerCharacterRegenerate = NamedRecord<"NonPlayerCharacterRegenerate", ActorRegenerate>;
using NonPlayerCharacterStatusCountDown = NamedRecord<"NonPlayerCharacterStatusCountDown", ActorStatusCountDown>;
using NonPlayerCharacterStatusRelease = NamedRecord<"NonPlayerCharacterStatusRelease", ActorStatusRelease>;

}  // namespace Vantle
