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
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/battle_inputs.h"

namespace Vantle {

struct BattleSession;

struct BattleRecord {
  std::string Opening;  // The checkpoint that the battle started from, packed.
  std::vector<BattleInput> Inputs;
  std::string EndState;  // The SHA-256 of the end state, in hex.
  std::string Outcome;   // The end in words, for a reader: the wave, the turn and how it stands.

  // Lines: "opening BASE64" (of the opening deflated), "end HEX", "outcome WORDS", then one input a line. FromText
  // throws a DecodeError.
  std::string ToText() const;
  static BattleRecord FromText(std::string_view text);
};

// In a development build, has the battle keep its inputs from here on, beside what it stands as now. Elsewhere does
// nothing.
void StartBattleRecord(Battle& battle);
// The record of the battle as it stands, its end included. Nothing for a battle that keeps no inputs.
std::optional<BattleRecord> BattleRecordOf(const Battle& battle);
// Writes the running battle's record to the folder that VANTLE_BATTLE_RECORDS names, if it names one.
void KeepBattleRecord(const Battle& battle);

// The whole state of a battle, generator included, as the bytes of its checkpoint without the settings, the selected
// mission and the player's progress in the area, which are not the battle's.
std::string EndStateOf(const Battle& battle);
std::string OutcomeOf(const Battle& battle);

// Resumes the record's opening in `session` and calls its entry points with the recorded inputs, in their order. The
// stores that a resume reads (the master, the player) must be filled. Gives the end state.
std::string ReplayBattle(BattleSession& session, const BattleRecord& record);
// Calls the one entry point on the session's battle, after putting in what changed outside its phases.
void PlayBattleInput(BattleSession& session, const BattleInput& input);

}  // namespace Vantle
