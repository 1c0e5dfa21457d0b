// The inputs of one battle, kept as they come, each with a check of the battle as its phase left it. A battle holds
// one only in a development build, once it is set up. A battle is decided by what it started from and these, so that
// a record of them plays it again (flow/replay).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/commands/battle_command.h"

namespace Vantle {

class BattleInputLog : public BattlePhaseWatcher {
 public:
  using CheckOf = std::function<std::string(const Battle&)>;
  using DifferenceOf = std::function<std::string(std::string_view, std::string_view)>;

  // `opening` is what the battle started from, as it stands at the end of its set-up; `checkOf` gives the check of a
  // battle at the end of a phase, and `differenceOf` the words of two checks that differ. With them the log also
  // notes each input that finds the battle changed since the last phase ended: a change that no command made, which a
  // replay could not make either.
  BattleInputLog(const Battle& battle, std::string opening, CheckOf checkOf = {}, DifferenceOf differenceOf = {});

  const std::string& Opening() const { return opening; }
  const std::vector<BattleCommand>& Inputs() const { return inputs; }
  // One for each input whose phase has ended, in their order; none without `checkOf`.
  const std::vector<std::string>& Checks() const { return checks; }
  // The phases that ran on the battle with no input noted before them: changes that a replay cannot make. An entry
  // point that lost its note shows here.
  int UnnotedPhases() const { return unnotedPhases; }
  // What changed in the battle outside its phases, before which input, in words; the first few. A test that sets a
  // battle up by hand makes such changes; the game, the pilot's scripts and the recorded battles make none, and
  // RequireNoChangeOutsidePhases refuses one.
  const std::vector<std::string>& OutsideChanges() const { return outsideChanges; }
  void RequireNoChangeOutsidePhases() const;

  // Before the command's phase.
  void Note(const Battle& battle, const BattleCommand& command);
  void PhaseEnded(const Battle& battle) override;
  void PhaseUndone() override;

 private:
  std::string opening;
  CheckOf checkOf;
  DifferenceOf differenceOf;
  std::vector<BattleCommand> inputs;
  std::vector<std::string> checks;
  // The check of the battle as the last phase left it, and as it was before the last input, for an undo of its phase;
  // none after a phase that no input opened.
  std::optional<std::string> lastSeen;
  std::optional<std::string> beforeLastInput;
  bool isNoted = true;  // The set-up, in whose phase the log is made, is what the record starts from.
  int unnotedPhases = 0;
  std::vector<std::string> outsideChanges;
};

// The log that the battle keeps, or null.
BattleInputLog* InputLogOf(const Battle& battle);

}  // namespace Vantle
