// One battle as the game plays it: the battle itself and what the game keeps beside it while it runs.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/information/navigation_messages.h"
#include "battle/rules/battle.h"

namespace Vantle {

class Component;

// Where a battle failed: the same place after going back is the same step failing again. `Phase` is the screen's
// phase, as its number.
struct FailedStep {
  int AreaId = 0;
  int WaveNumber = 0;
  int TurnCount = 0;
  int Phase = 0;
  bool operator==(const FailedStep&) const = default;
};

// The battle scene makes one when it loads and holds it until the result page has completed the battle; ending a
// battle is dropping its session. Held by a shared pointer: the result page takes it over from the scene.
struct BattleSession {
  Vantle::Battle Battle;
  NavigationMessageList NavigationMessages;
  // Depends on the player's job and sex, and is set when the battle's resources are loaded.
  std::string SE_PLAYER_ATTACK;
  // The battle's last checkpoint. Shared with a question to write it again, which goes with its battle.
  std::shared_ptr<RunningCheckpoint> Checkpoint = std::make_shared<RunningCheckpoint>();
  // The last failure of this battle, handed on when the scene is loaded again to go back from it.
  std::optional<FailedStep> LastFailure;
  // The C-Ball's remaining time in seconds as the timer on the screen last counted it, where no command has brought it
  // to the battle yet: the next one brings it (Issue). The time runs in real time, beside the rules.
  std::optional<float> CBallTimeToBring;
};

// The C-Ball's remaining time as it stands now: the timer's, where no command has brought it yet.
float CBallTimeNow(const BattleSession& session);

// The page that holds a session: the battle scene, and then the result page. What sits on its nodes finds the session
// through them.
class BattleSessionOwner {
 public:
  virtual ~BattleSessionOwner() = default;
  // Null while it holds none.
  virtual std::shared_ptr<BattleSession> SharedSession() const = 0;
};

// The session of the page on whose nodes `part` sits, as what shows the battle reads it: a view changes the battle only
// by an input, through the screen. Throws outside such a page, or while it holds none.
const BattleSession& SessionOf(const Component& part);
// The same, or null where the page holds no session: it lets it go as the result takes it over.
std::shared_ptr<const BattleSession> SharedSessionIfAny(const Component& part);

// The same session for what gives the battle its inputs (the screen, and the windows that ask the server on its
// behalf), which hand it to the services that run each input as a phase.
BattleSession& InputSessionOf(const Component& part);
std::shared_ptr<BattleSession> SharedInputSessionOf(const Component& part);

}  // namespace Vantle
