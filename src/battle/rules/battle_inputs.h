// What a battle is given from outside: each entry point called on it, with what it took, in the order of the calls.
// A battle is decided by what it started from and these, so that a record of them plays it again (flow/replay).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/rules/board/block_selection_rules.h"
#include "core/board/puzzle_board_point.h"

namespace Vantle {

enum class BattleEntry {
  TurnStart,
  PlayerTurnStart,
  Sleeping,
  Select,
  Deselect,
  ClearSelection,
  Route,
  RemoveBlocks,
  NpcTurn,
  GimmickTurn,
  EnemyTurn,
  TurnEnd,
  PlayerSkill,
  EquipmentSkill,
  MemberSkill,
  WaveAdvance,
  EmergencyAnswer,
  Continue,
  // Takes nothing: it carries only what changed after the last phase.
  End,
};

struct BattleInput {
  BattleEntry Entry = BattleEntry::End;
  std::vector<PuzzleBoardPoint> Cells;  // A route's cells, or the one cell selected.
  ForcedRoute Forced;                   // The route that the tutorial forces, for a selection.
  bool IsUseCBall = false;
  bool Answer = false;  // Whether the player joins an emergency wave.
  int CharacterId = 0;  // A member's skill.
  int Count = 0;        // A skill's combo count, or the continue's number.
  // What changed in the battle between the last phase and this entry, outside any phase: the C-Ball timer counts down
  // in real time, a continue takes its nonce before it is sent, and the pilot sets the player's hit points to bring on
  // a defeat.
  std::optional<float> CBallRemainingTime;
  std::optional<std::string> PendingContinueNonce;
  std::optional<int> PlayerHitpoint;

  bool operator==(const BattleInput&) const = default;

  // One line, such as "route 4,7 4,6 cball c-ball-time=2.75". FromText throws a DecodeError on any other.
  std::string ToText() const;
  static BattleInput FromText(std::string_view line);
};

// The inputs of one battle, kept as they come. A battle holds one only in a development build, once it is set up.
class BattleInputLog {
 public:
  // `opening` is what the battle started from, as it stands at the end of its set-up.
  BattleInputLog(const Battle& battle, std::string opening);

  const std::string& Opening() const { return opening; }
  const std::vector<BattleInput>& Inputs() const { return inputs; }

  // From an entry point, before its phase: an entry called inside a phase is part of that phase and is not kept.
  static void Note(Battle& battle, BattleInput input);
  // From the end of each outermost phase, whether it ended or threw.
  void PhaseEnded(const Battle& battle);
  // The inputs so far, and an end with what changed outside the phases after the last one, where anything did.
  std::vector<BattleInput> InputsToEnd(const Battle& battle) const;
  // The phases that ran on the battle with no input noted before them: changes that a replay cannot make. An entry
  // point that lost its note shows here.
  int UnnotedPhases() const { return unnotedPhases; }

 private:
  struct Outside {
    float CBallRemainingTime = 0.0f;
    std::string PendingContinueNonce;
    int PlayerHitpoint = 0;
  };
  static Outside OutsideOf(const Battle& battle);
  // Gives the input what changed outside since the last phase; false when nothing did.
  bool NoteOutside(const Battle& battle, BattleInput& input) const;

  std::string opening;
  std::vector<BattleInput> inputs;
  Outside atLastPhaseEnd;
  bool isNoted = true;  // The set-up, in whose phase the log is made, is what the record starts from.
  int unnotedPhases = 0;
};

}  // namespace Vantle
