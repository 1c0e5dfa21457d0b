// A battle played again from what it started from and the inputs that it was given.
//
// A development build keeps the inputs of every battle from its set-up (or its resume) on. With the environment
// variable VANTLE_BATTLE_RECORDS naming a folder, it writes each battle's record there, as area-AREA-N.battle, when
// the battle leaves the screen for its result or for home: so a record is made again on purpose by playing the battle
// in the game or with the pilot, e.g.
//
//   VANTLE_BATTLE_RECORDS=records build/dev/bin/vantle-pilot tests/play/auto_play_forest.play
//
// The recorded battles of tests/battle/flow/replays/ were made so, each by the script of its name there.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/commands/battle_command.h"

namespace Vantle {

struct BattleSession;

struct BattleRecord {
  std::string Opening;  // The checkpoint that the battle started from, packed.
  std::vector<BattleCommand> Inputs;
  // For each input whose phase ended, the check of the battle as that phase left it (see CheckOf). A record may have
  // none.
  std::vector<std::string> Checks;
  std::string EndState;  // The SHA-256 of the end state, in hex.
  std::string Outcome;   // The end in words, for a reader: the wave, the turn and how it stands.

  // Lines: "opening BASE64" (of the opening deflated), "end HEX", "outcome WORDS", then one input a line, each
  // followed by " | " and its check where it has one. FromText throws a DecodeError.
  std::string ToText() const;
  static BattleRecord FromText(std::string_view text);
};

// A replay that does not do what its record did, from the first phase that left the battle otherwise.
class ReplayParted : public std::runtime_error {
 public:
  ReplayParted(int input, const std::string& what) : std::runtime_error(what), input(input) {}
  // Its index among the record's inputs.
  int Input() const { return input; }

 private:
  int input;
};

// In a development build, has the battle keep its inputs from here on, beside what it stands as now. Elsewhere does
// nothing.
void StartBattleRecord(Battle& battle);
// The record of the battle as it stands, its end included. Nothing for a battle that keeps no inputs.
std::optional<BattleRecord> BattleRecordOf(const Battle& battle);
// Writes the running battle's record to the folder that VANTLE_BATTLE_RECORDS names, if it names one.
void KeepBattleRecord(const Battle& battle);

// The battle as a phase left it, in words that a reader can compare: "wave=1 turn=3 hp=412 enemies=0,230 ...", the
// numbers that the rules change most, then a short hash of each part of the battle and of the whole ("all#").
std::string CheckOf(const Battle& battle);
// The words of two checks that differ, as "enemies: 0,230 recorded, 0,231 replayed; random#: ...". Empty when they
// are the same.
std::string DifferenceOf(std::string_view recorded, std::string_view replayed);

// The whole state of a battle, generator included, as the bytes of its checkpoint without the settings, the selected
// mission and the player's progress in the area, which are not the battle's.
std::string EndStateOf(const Battle& battle);
std::string OutcomeOf(const Battle& battle);

// Resumes the record's opening in `session` and issues the recorded commands, in their order. The
// stores that a resume reads (the master, the player) must be filled. Gives the end state. Throws ReplayParted at the
// first phase that leaves the battle otherwise than the record's check says, naming the input, its wave and turn and
// the difference.
std::string ReplayBattle(BattleSession& session, const BattleRecord& record);
// Issues the one command on the session's battle, with the C-Ball's time that it brought.
void PlayBattleInput(BattleSession& session, const BattleCommand& input);

}  // namespace Vantle
