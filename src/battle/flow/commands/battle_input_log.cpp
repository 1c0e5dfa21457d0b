/*
 * Pairs each input of a battle with a check taken after its phase, and spots changes that no input
 * made. Note raises isNoted; PhaseEnded lowers it and adds the check, or counts a phase without an
 * input. PhaseUndone drops the input before its check is added.
 */
#include "battle/flow/commands/battle_input_log.h"

#include <utility>

#include "base/format.h"
#include "base/require.h"

namespace Vantle {

BattleInputLog::BattleInputLog(const Battle& battle, std::string opening, CheckOf checkOf, DifferenceOf differenceOf)
    : opening(std::move(opening)), checkOf(std::move(checkOf)), differenceOf(std::move(differenceOf)) {
  if (this->checkOf && this->differenceOf) lastSeen = this->checkOf(battle);
}

namespace {

constexpr size_t OutsideChangesKept = 4;

}  // namespace

void BattleInputLog::Note(const Battle& battle, const BattleCommand& command) {
  // A lastSeen exists only where both functions were given, so they are called here untested.
  if (lastSeen && outsideChanges.size() < OutsideChangesKept) {
    const std::string now = checkOf(battle);
    if (now != *lastSeen) {
      outsideChanges.push_back(
          Format("before input {0}, \"{1}\": {2}", inputs.size() + 1, ToText(command), differenceOf(*lastSeen, now)));
    }
  }
  beforeLastInput = lastSeen;
  inputs.push_back(command);
  isNoted = true;
}

void BattleInputLog::PhaseEnded(const Battle& battle) {
  if (!std::exchange(isNoted, false)) {
    ++unnotedPhases;
    // With no state to compare against, the next input is not blamed for what this phase changed.
    lastSeen.reset();
  } else if (checkOf && checks.size() < inputs.size()) {
    checks.push_back(checkOf(battle));
    if (differenceOf) lastSeen = checks.back();
  }
}

void BattleInputLog::PhaseUndone() {
  // Also covers the set-up, where isNoted is true but there is no input to drop.
  if (!isNoted || checks.size() >= inputs.size()) return;
  inputs.pop_back();
  // The battle is as the input found it; the phase that ends now adds no check.
  lastSeen = beforeLastInput;
}

void BattleInputLog::RequireNoChangeOutsidePhases() const {
  if (outsideChanges.empty()) return;
  Fail(Format("the battle changed outside its phases, which no command made and no replay can make: {0}",
              outsideChanges.front()));
}

BattleInputLog* InputLogOf(const Battle& battle) { return dynamic_cast<BattleInputLog*>(battle.Inputs.get()); }

}  // namespace Vantle
