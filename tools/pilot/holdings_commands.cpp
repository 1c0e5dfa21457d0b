// The commands that ask the server what the account holds: to tell what a stretch of play spent and gained, and
// whether a launch must resume a battle.
#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "engine/input/hit_test.h"
#include "pilot/pilot.h"
#include "pilot/targets.h"

namespace Vantle::Piloting {
namespace {

using Holdings = std::map<std::string, int>;

Holdings AskHoldings(const Pilot& pilot) {
  Holdings holdings;
  for (const std::string& line : Split(pilot.ControlServer("holdings"), '\n')) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.size() == 2) holdings[words[0]] = Deref(ParseInt(words[1]), "an amount");
  }
  Require(!holdings.empty(), "the server has no account yet");
  return holdings;
}

// Whether the text holds the amount as a number of its own, not as the end or the start of a longer one: a page that
// shows 15000 does not show 5000.
bool ShowsAmount(std::string_view text, int amount) {
  const std::string digits = ToText(amount);
  for (size_t at = text.find(digits); at != std::string_view::npos; at = text.find(digits, at + 1)) {
    const size_t end = at + digits.size();
    const bool startsNumber = at == 0 || std::isdigit(static_cast<unsigned char>(text[at - 1])) == 0;
    const bool endsNumber = end == text.size() || std::isdigit(static_cast<unsigned char>(text[end])) == 0;
    if (startsNumber && endsNumber) return true;
  }
  return false;
}

bool IsShown(int amount) {
  return std::ranges::any_of(ShownTexts(), [&](const VisibleText& text) { return ShowsAmount(text.Text, amount); });
}

Holdings& NotedHoldings() {
  static Holdings holdings;
  return holdings;
}

}  // namespace

PILOT_COMMAND(StopServer, "stop-server") { pilot.StopServer(); }

// freeze-server, thaw-server: stops the server's process where it is with SIGSTOP, and lets it go on with SIGCONT.
PILOT_COMMAND(FreezeServer, "freeze-server") { pilot.FreezeServer(true); }
PILOT_COMMAND(ThawServer, "thaw-server") { pilot.FreezeServer(false); }

// holdings note | holdings changes FILE | holdings shown | holdings is NAME N: notes what the account holds; writes
// what has changed since, one `name difference` a line; waits until the page shows the gold and diamonds that the
// server holds; fails unless the server's NAME (`accounts` counts every device's) is N.
PILOT_COMMAND(CompareHoldings, "holdings") {
  const std::string& action = command.At(0).Text;
  if (action == "note") {
    NotedHoldings() = AskHoldings(pilot);
    return;
  }
  if (action == "shown") {
    const Holdings now = AskHoldings(pilot);
    for (const char* name : {"gold", "diamonds"}) {
      const int amount = now.at(name);
      Require(pilot.WaitUntil([&] { return IsShown(amount); }),
              Format("the page does not show the {0} that the server holds: {1}", name, amount));
    }
    return;
  }
  if (action == "is") {
    const int held = AskHoldings(pilot)[command.At(1).Text];
    const int expected = Deref(ParseInt(command.At(2).Text), "an amount");
    Require(held == expected, Format("the server holds {0} {1}, not {2}", held, command.At(1).Text, expected));
    return;
  }
  Require(action == "changes", "holdings takes `note`, `shown`, `is NAME N` or `changes FILE`");
  const Holdings now = AskHoldings(pilot);
  Holdings changes;
  for (const auto& [name, amount] : now) changes[name] += amount;
  for (const auto& [name, amount] : NotedHoldings()) changes[name] -= amount;
  std::string text;
  for (const auto& [name, change] : changes) {
    if (change != 0) text += Format("{0} {1}\n", name, change);
  }
  const std::string& path = command.At(1).Text;
  Files::Write(path.starts_with('/') ? path : command.Folder + path, text);
}

}  // namespace Vantle::Piloting

namespace Vantle::Piloting {

// launch RESUMED HOME: the first script when a battle's checkpoint is stored and the server holds that battle open,
// or else the second.
PILOT_COMMAND(Launch, "launch") {
  const bool resumes = InGameSuspendData::Exists() && AskHoldings(pilot)["openBattle"] == 1;
  const std::string& chosen = command.At(resumes ? 0 : 1).Text;
  std::cout << command.Place << (resumes ? "\n  resumes the battle\n" : "\n  finds no battle to resume\n")
            << std::flush;
  for (const Command& next : ReadScript(command.Folder + chosen)) pilot.Run(next);
}

}  // namespace Vantle::Piloting
