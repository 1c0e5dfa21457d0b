// The base of the player's action records, and the records that hold nothing particular to the player.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_point.h"

namespace Vantle {

struct GimmickActions;

class CharacterActionBase : public ActionRecord {
 public:
  explicit CharacterActionBase(CharacterPtr character) : Character(std::move(character)) {}

  CharacterPtr Character;
};

using CharacterActionList = std::vector<std::shared_ptr<CharacterActionBase>>;

// A run of steps with no other record between them.
struct WalkedPath {
  WalkedPath(PuzzleBoardPoint from, PuzzleBoardPoint to) : Path{from, to}, From(from), To(to) {}

  // The start cell, then every cell reached.
  std::vector<PuzzleBoardPoint> Path;
  // Of the first step only.
  PuzzleBoardPoint From;
  PuzzleBoardPoint To;
};

class CharacterMove final : public CharacterActionBase, public WalkedPath {
 public:
  VANTLE_ACTION_RECORD(CharacterMove)
  CharacterMove(const CharacterPtr& character, PuzzleBoardPoint to);
  void Execute();
  void AddMovePoint(PuzzleBoardPoint point) { Path.push_back(point); }
};

class CharacterLaunchFloorGimmick final : public CharacterActionBase {
 public:
  VANTLE_ACTION_RECORD(CharacterLaunchFloorGimmick)
  CharacterLaunchFloorGimmick(CharacterPtr character, FieldPtr field, GimmickPtr gimmick)
      : CharacterActionBase(std::move(character)), FloorGimmick(std::move(gimmick)), puzzleField(std::move(field)) {}
  void Execute(RandomGenerator& random);

  GimmickPtr FloorGimmick;
  std::shared_ptr<Vantle::GimmickActions> GimmickActions;

 private:
  FieldPtr puzzleField;
};

class CharacterRecovery : public CharacterActionBase {
 public:
  CharacterRecovery(CharacterPtr character, float factor)
      : CharacterActionBase(std::move(character)), recoveryValue(factor) {}

  // The whole amount, even where the hit points stopped at their maximum.
  int Recovery = 0;

 protected:
  void RecoverShareOf(int stat);

 private:
  float recoveryValue;
};

class CharacterRecoveryByPower final : public CharacterRecovery {
 public:
  VANTLE_ACTION_RECORD(CharacterRecoveryByPower)
  using CharacterRecovery::CharacterRecovery;
  void Execute();
};

// The factor is a fraction: 0.3 restores 30 percent of the maximum.
class CharacterRecoveryByPercentage final : public CharacterRecovery {
 public:
  VANTLE_ACTION_RECORD(CharacterRecoveryByPercentage)
  using CharacterRecovery::CharacterRecovery;
  void Execute();
};

// Sets off a floor gimmick under a character, and takes it off the field if it only works once.
std::shared_ptr<GimmickActions> StepOnFloorGimmick(RandomGenerator& random, const CharacterPtr& character,
                                                   const FieldPtr& field, const GimmickPtr& gimmick);

}  // namespace Vantle
