// The records of the player's side attacking: at each route step, and once the walk is over.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/actions/character_records.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/characters/damage_information.h"
#include "battle/rules/in_game_range_frame_data.h"
#include "battle/rules/skills/skill_action_base.h"
#include "core/board/puzzle_board_point.h"
#include "core/enums/shared_enums.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

struct Striker;

// One attacker's hits at one route step.
class AttackResult {
 public:
  AttackResult(CharacterList targets, GimmickList targetGimmicks)
      : Targets(std::move(targets)), TargetGimmicks(std::move(targetGimmicks)) {}

  DamagePtr GetDamage(const CharacterPtr& target) const { return damages.Find(target); }
  DamagePtr GetGimmickDamage(const GimmickPtr& gimmick) const { return gimmickDamages.Find(gimmick); }

  CharacterList Targets;
  GimmickList TargetGimmicks;

 private:
  friend class PlayerCharacterAttack;

  CharacterDamages damages;
  GimmickDamages gimmickDamages;
};

class MemberCharacterAttackResult : public AttackResult {
 public:
  MemberCharacterAttackResult(MemberPtr member, CharacterList targets, GimmickList targetGimmicks)
      : AttackResult(std::move(targets), std::move(targetGimmicks)), Member(std::move(member)) {}

  MemberPtr Member;
};

// All normal attacks of one route step: the player's own, then those of the members who join.
class PlayerCharacterAttack final : public CharacterActionBase, public AttackResult {
 public:
  VANTLE_ACTION_RECORD(PlayerCharacterAttack)
  PlayerCharacterAttack(CharacterPtr playerCharacter, CharacterList targets, GimmickList targetGimmicks, int hits,
                        int steps)
      : CharacterActionBase(std::move(playerCharacter)),
        AttackResult(std::move(targets), std::move(targetGimmicks)),
        hitCount(hits),
        chargeCount(steps) {}

  void Execute(RandomGenerator& random);
  void ExecuteAttackGimmick();
  void ExecuteMemberAttack(RandomGenerator& random, const MemberPtr& member, CharacterList targets,
                           GimmickList targetGimmicks);
  bool IsAttacked() const { return !Targets.empty() || !TargetGimmicks.empty() || !MemberAttackResults.empty(); }

  std::vector<std::shared_ptr<MemberCharacterAttackResult>> MemberAttackResults;
  CharacterList DamagedTargets;
  GimmickList DamagedGimmicks;
  CharacterList StartUncontrollableEnemies;
  // The player's own hits that were not evaded.
  int PlayerAttackCount = 0;

 private:
  void StrikeEnemies(RandomGenerator& random, const Striker& striker, AttackResult& result);
  void StrikeGimmicks(DamageInformation::CharacterType attacker, Attribute attribute, CharacteristicType job,
                      AttackResult& result);

  int hitCount;
  int chargeCount;
};

// The player's charge skill and those of the members who join it.
class PlayerCharacterChargeSkill final : public CharacterActionBase {
 public:
  VANTLE_ACTION_RECORD(PlayerCharacterChargeSkill)
  // The skills fire on `field`.
  PlayerCharacterChargeSkill(CharacterPtr playerCharacter, std::shared_ptr<PlayerChargeSkillInformation> chargeSkill,
                             CharacterList targets, GimmickList targetGimmicks, FieldPtr field)
      : CharacterActionBase(std::move(playerCharacter)),
        ChargeSkill(std::move(chargeSkill)),
        Targets(std::move(targets)),
        TargetGimmicks(std::move(targetGimmicks)),
        puzzleField(std::move(field)) {}

  void Execute(RandomGenerator& random);
  void ExecuteMemberSkill(RandomGenerator& random, const MemberPtr& member,
                          const std::shared_ptr<CharacterChargeSkillInformation>& skill);
  // A player's skill that fired without any target does not count.
  bool IsActioned() const { return !Targets.empty() || !TargetGimmicks.empty() || !MemberActions.empty(); }

  // Null when the player has no skill for this many steps.
  std::shared_ptr<PlayerChargeSkillInformation> ChargeSkill;
  CharacterList Targets;
  GimmickList TargetGimmicks;
  // These three stay empty unless the player's own skill fired.
  SkillActionList Actions;
  std::vector<PuzzleBoardPoint> EffectPoints;
  std::shared_ptr<InGameRangeFrameData> RangeData;
  // Matched by position.
  std::vector<int> MemberCharacterIds;
  std::vector<std::shared_ptr<SkillActions>> MemberActions;
  CharacterList DamagedTargets;
  GimmickList DamagedGimmicks;
  CharacterList StartUncontrollableEnemies;

 private:
  void Collect(const SkillActions& skill);

 private:
  FieldPtr puzzleField;
};

// The whole team strikes every enemy at once.
class PlayerCharacterCooperationAttack final : public CharacterActionBase {
 public:
  VANTLE_ACTION_RECORD(PlayerCharacterCooperationAttack)
  PlayerCharacterCooperationAttack(CharacterPtr playerCharacter, MemberList members, CharacterList targets)
      : CharacterActionBase(std::move(playerCharacter)), Targets(std::move(targets)), teamMembers(std::move(members)) {}

  void Execute(RandomGenerator& random);
  bool IsAttacked() const { return !Targets.empty(); }
  DamagePtr GetDamage(const CharacterPtr& target) const { return damages.Find(target); }

  CharacterList Targets;
  CharacterList DamagedTargets;
  CharacterList StartUncontrollableEnemies;

 private:
  MemberList teamMembers;
  CharacterDamages damages;
};

}  // namespace Vantle
