// The records of what the player meets on a route: an NPC to rescue and lead, and field items.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/actions/character_records.h"
#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_point.h"

namespace Vantle {

// Steps with an NPC in tow, which always takes the cell that the player has just left.
class PlayerCharacterMove final : public CharacterActionBase, public WalkedPath {
 public:
  VANTLE_ACTION_RECORD(PlayerCharacterMove)
  PlayerCharacterMove(const CharacterPtr& character, PuzzleBoardPoint to, CharacterPtr nonPlayerCharacter);
  void Execute();
  void AddMovePoint(PuzzleBoardPoint value, PuzzleBoardPoint npcValue);

  CharacterPtr NonPlayerCharacter;
  std::vector<PuzzleBoardPoint> NpcPath;
};

class PlayerCharacterRescue final : public CharacterActionBase {
 public:
  VANTLE_ACTION_RECORD(PlayerCharacterRescue)
  PlayerCharacterRescue(CharacterPtr character, CharacterPtr nonPlayerCharacter)
      : CharacterActionBase(std::move(character)), NonPlayerCharacter(std::move(nonPlayerCharacter)) {}
  // False when the NPC cannot follow, or already does.
  bool Execute();

  CharacterPtr NonPlayerCharacter;
};

class RecoveryItemLaunch : public CharacterActionBase {
 public:
  RecoveryItemLaunch(const CharacterPtr& playerCharacter, FieldItemPtr item)
      : CharacterActionBase(playerCharacter), InGamePlayerCharacter(playerCharacter), Item(std::move(item)) {}

  CharacterPtr InGamePlayerCharacter;
  FieldItemPtr Item;
  int Recovery = 0;
};

class PlayerCharacterLaunchRecoveryItemByPercentage final : public RecoveryItemLaunch {
 public:
  VANTLE_ACTION_RECORD(PlayerCharacterLaunchRecoveryItemByPercentage)
  using RecoveryItemLaunch::RecoveryItemLaunch;
  void Execute();
};

// No effect type of a field item leads to this one.
class PlayerCharacterLaunchRecoveryItemByPower final : public RecoveryItemLaunch {
 public:
  VANTLE_ACTION_RECORD(PlayerCharacterLaunchRecoveryItemByPower)
  using RecoveryItemLaunch::RecoveryItemLaunch;
  void Execute();
};

class PlayerCharacterLaunchCBall final : public CharacterActionBase {
 public:
  VANTLE_ACTION_RECORD(PlayerCharacterLaunchCBall)
  PlayerCharacterLaunchCBall(const CharacterPtr& playerCharacter, FieldItemPtr item,
                             std::shared_ptr<Vantle::InGameStatus> status)
      : CharacterActionBase(playerCharacter),
        InGamePlayerCharacter(playerCharacter),
        CBall(std::move(item)),
        InGameStatus(std::move(status)) {}
  void Execute();

  CharacterPtr InGamePlayerCharacter;
  FieldItemPtr CBall;
  std::shared_ptr<Vantle::InGameStatus> InGameStatus;
  int Time = 0;  // Whole seconds.
};

}  // namespace Vantle
