// The commands that ask the server what the account holds: to tell what a stretch of play spent and gained, and
// whether a launch must resume a battle.
#include <iostream>
#include <map>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "pilot/pilot.h"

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

Holdings& NotedHoldings() {
  static Holdings holdings;
  return holdings;
}

}  // namespace

PILOT_COMMAND(StopServer, "stop-server") { pilot.StopServer(); }

// holdings note | holdings changes FILE | holdings shown: notes what the account holds; writes what has changed since,
// one `name difference` a line; waits until the page shows the gold and diamonds that the server holds.
PILOT_COMMAND(CompareHoldings, "holdings") {
  const std::string& action = command.At(0).Text;
  if (action == "note") {
    NotedHoldings() = AskHoldings(pilot);
    return;
  }
  if (action == "shown") {
    const Holdings now = AskHoldings(pilot);
    for (const char* name : {"gold", "diamonds"}) {
      pilot.Run({.Name = "see", .Words = {{.Text = ToText(now.at(name)), .Quoted = true}}, .Place = command.Place});
    }
    return;
  }
  Require(action == "changes", "holdings takes `note`, `shown` or `changes FILE`");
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
