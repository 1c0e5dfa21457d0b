// The player's turn. The turn service drives it in this order:
//
//   StatusCountDown
//   Sleep, or for each block of the route: Move, LaunchFloorGimmick, LaunchFieldItem, Attack
//   ChargeSkill, CooperationAttack (after a walk that reached its end)
//   Regenerate, Poison, Burn, StatusRelease
#pragma once

#include <memory>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/actions/character_actions_base.h"
#include "battle/rules/actions/character_records.h"
#include "battle/rules/actions/player_attack_records.h"
#include "battle/rules/actions/status_ticks.h"
#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_point.h"
#include "core/enums/shared_enums.h"

namespace Vantle {

class PlayerCharacterActions final : public CharacterActionsBase {
 public:
  static constexpr int CooperationAttackSteps = 15;

  // A C-Ball picked up runs on `status`.
  PlayerCharacterActions(RandomGenerator& random, CharacterPtr playerCharacter, const BlockList& route, FieldPtr field,
                         std::shared_ptr<InGameEntryTeam> team, bool useCBall, std::shared_ptr<InGameStatus> status);

  // Also rescues an NPC next to the player and leads it along.
  void Move() override;
  int LaunchFloorGimmick() override;
  void LaunchFieldItem();
  // The members of this attribute attack too.
  void Attack(Attribute attribute);
  void ChargeSkill();
  void CooperationAttack();

  void StatusCountDown();
  // Each of these leaves a record only if the player has the ailment.
  void Sleep();
  void Paralysis();
  void Regenerate();
  void Poison();
  void Burn();
  void StatusRelease();

  // Steps walked.
  int ChargeCount = 0;
  // Hits landed by the player alone.
  int PlayerAttackCount = 0;
  MemberList AttackedMembers;
  CharacterActionList CooperationAttackActions;
  // The dead stay on the field, and can be hit again, until the turn service removes them.
  CharacterList DieTargets;
  CharacterList DamagedTargets;
  GimmickList DamagedTargetGimmicks;
  CharacterList StartUncontrollableEnemies;

 private:
  CharacterPtr MeetNpc();
  void StepWithFollower(PuzzleBoardPoint cell, const CharacterPtr& follower);
  void AddMemberAttack(PlayerCharacterAttack& attack, const MemberPtr& member);
  template <class Record>
  void RecordAilment(const AilmentPtr& ailment);
  void AddDamagedTargets(const CharacterList& targets);
  void AddStartUncontrollableEnemies(const CharacterList& enemies) { AppendOnce(StartUncontrollableEnemies, enemies); }

  std::shared_ptr<InGameEntryTeam> inGameTeam;
  std::shared_ptr<InGameStatus> inGameStatus;
  BlockPtr currentBlock;
  int hitCount = 0;
  bool isUseCBall;
};

}  // namespace Vantle
