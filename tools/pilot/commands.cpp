// The commands that know nothing of any one screen.
#include <algorithm>
#include <iostream>

#include "base/clock.h"
#include "base/text.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "pilot/pilot.h"
#include "pilot/targets.h"
#include "ui/footer/home_footer.h"

namespace Vantle::Piloting {
namespace {

constexpr float TapSeconds = Pilot::FrameSeconds;
constexpr float HoldSeconds = 1.5f;

// Waits until the target can be touched and has come to rest.
Vec2 AwaitReach(Pilot& pilot, const Command& command) {
  // A bare point is used at once: nothing is waited for or checked.
  if (command.IsPoint(0)) return command.Point(0);
  size_t index = 0;
  // Read moves index past the words of the target, so the number looked for at index below is the
  // optional patience in seconds.
  const Target target = Target::Read(command, index);
  std::optional<Vec2> last;
  const auto isAtRest = [&] {
    // The exchange comes before the footer's check so that each look is compared with the one just
    // before it. A look that finds no reach empties last, and two good ones in a row are needed
    // again.
    const std::optional<Vec2> before = std::exchange(last, target.Reach());
    // A page cannot be left while the footer slides, which is over sooner than a player could tap.
    if (const auto footer = HomeFooter::Instance(); footer && footer->IsSliding()) return false;
    // Both directions add up: a move from 100,200 to 101,201 makes 2 and counts as rest, one to
    // 102,201 makes 3 and does not.
    return last && before && std::abs(last->x - before->x) + std::abs(last->y - before->y) < 3;
  };
  if (!pilot.WaitUntil(isAtRest, command.NumberOr(index, Pilot::Patience))) Fail(target.Obstacle());
  // Holds a point here, because isAtRest is true only when it does.
  return *last;
}

// With wanted false, a target that was never visible passes at once.
void AwaitVisibility(Pilot& pilot, const Command& command, bool wanted) {
  size_t index = 0;
  const Target target = Target::Read(command, index);
  Require(pilot.WaitUntil([&] { return target.IsVisible() == wanted; }, command.NumberOr(index, Pilot::Patience)),
          wanted ? "it did not appear" : "it did not go");
}

}  // namespace

PILOT_SET_UP(ChooseAccount, "account") { pilot.Settings.Account = command.At(0).Text; }
PILOT_SET_UP(ChooseSeed, "seed") { pilot.Settings.Seed = static_cast<uint64_t>(command.Number(0)); }
PILOT_SET_UP(AddLayout, "layout") { pilot.ExtraLayouts.push_back(command.Folder + command.At(0).Text); }
PILOT_SET_UP(ChooseFirstScene, "start") { pilot.Settings.FirstScene = command.At(0).Text; }
// True makes the script fail when the error is never logged; the false of allow-error merely
// tolerates it.
PILOT_SET_UP(ExpectError, "expect-error") { pilot.AllowError(command.At(0).Text, true); }
PILOT_SET_UP(AllowError, "allow-error") { pilot.AllowError(command.At(0).Text, false); }
PILOT_SET_UP(RefuseWarning, "refuse-warning") { pilot.RefuseWarning(command.At(0).Text); }

PILOT_COMMAND(Tap, "tap") { pilot.Press(AwaitReach(pilot, command), TapSeconds); }
PILOT_COMMAND(Hold, "hold") { pilot.Press(AwaitReach(pilot, command), HoldSeconds); }
// Waits as a tap would, and drops the point without pressing.
PILOT_COMMAND(AwaitTouchable, "ready") { AwaitReach(pilot, command); }
PILOT_COMMAND(See, "see") { AwaitVisibility(pilot, command, true); }
PILOT_COMMAND(Gone, "gone") { AwaitVisibility(pilot, command, false); }

PILOT_COMMAND(TapIfThere, "maybe") {
  size_t index = 0;
  // Looks once, without waiting for the target to appear or to come to rest; when it is out of
  // reach, nothing happens.
  if (const std::optional<Vec2> point = Target::Read(command, index).Reach()) pilot.Press(*point, TapSeconds);
}

PILOT_COMMAND(Drag, "drag") {
  std::vector<Vec2> points;
  for (size_t index = 0; index < command.Words.size(); ++index) points.push_back(command.Point(index));
  pilot.Drag(points);
}

PILOT_COMMAND(TurnWheel, "wheel") {
  // The input is only queued up for the game by this call; the step after it, as in the commands
  // below, runs a frame with it.
  Input::Wheel(command.Point(0), command.Number(1));
  pilot.Step();
}

PILOT_COMMAND(Type, "type") {
  Require(static_cast<bool>(Input::Focus()), "no text field has the focus");
  Input::TypeText(command.At(0).Text);
  pilot.Step();
}

PILOT_COMMAND(Paste, "paste") {
  Input::TypeText(pilot.CarriedClipboard);
  pilot.Step();
}

PILOT_COMMAND(Erase, "erase") {
  // The cursor must stand at the end, as Backspace removes what is before it. All 64 presses fall
  // into one frame, and a longer text keeps its beginning.
  Input::KeyDown(KeyCode::End);
  for (int count = 0; count < 64; ++count) Input::KeyDown(KeyCode::Backspace);
  pilot.Step();
}

PILOT_COMMAND(Enter, "enter") {
  Input::KeyDown(KeyCode::Enter);
  pilot.Step();
}

PILOT_COMMAND(Back, "back") {
  Input::KeyDown(KeyCode::Back);
  pilot.Step();
}

PILOT_COMMAND(Wait, "wait") {
  // Running out of time is the normal end here, so the result of WaitUntil is ignored. The excuse
  // is repeated at each look, so that a wait asked for does not count as idleness.
  const auto never = [&] {
    pilot.ExcuseIdleness();
    return false;
  };
  pilot.WaitUntil(never, command.Number(0));
}

PILOT_COMMAND(AwaitScene, "scene") {
  const auto isShown = [&] {
    const Ref<Node> root = Scenes::RootOf(command.At(0).Text);
    // A root alone is not enough: it must be active, and no load may still be running.
    return root && root->IsActive() && !Scenes::IsLoading();
  };
  Require(pilot.WaitUntil(isShown, command.NumberOr(1, Pilot::Patience)), "the scene did not open");
}

// Waits until the game asks to end, as its window would then close.
PILOT_COMMAND(AwaitEnd, "ends") {
  Require(pilot.WaitUntil([] { return Stage::IsQuitting(); }, command.NumberOr(0, Pilot::Patience)),
          "the game did not end");
}

// Opens a development scene in place of all others.
PILOT_COMMAND(OpenScene, "open-scene") {
  const std::string name = command.At(0).Text;
  Scenes::Load(name, SceneLoadMode::Replace);
  // Unlike the scene command, this does not ask for the root to be active.
  const auto isShown = [&] { return Scenes::RootOf(name) && !Scenes::IsLoading(); };
  Require(pilot.WaitUntil(isShown, Pilot::Patience), "the scene did not open");
}

// until TARGET COMMAND ; COMMAND ...
PILOT_COMMAND(Until, "until") {
  constexpr int MostRounds = 5000;
  size_t index = 0;
  const Target target = Target::Read(command, index);
  std::vector<Command> body;
  while (index < command.Words.size()) {
    Command next = command.Tail(index);
    next.Words.erase(std::ranges::find(next.Words, ";", &Word::Text), next.Words.end());
    // The 2 stands for the command's own name and the semicolon. In `until X tap A ; back`, with X
    // one word, tap is at 1 and has one word left, so the next command starts at 1 + 1 + 2 = 4,
    // which is back. The last one has no semicolon, and index merely runs past the end.
    index += next.Words.size() + 2;
    body.push_back(std::move(next));
  }
  // A target already visible means that the body never runs. Otherwise the body runs in full
  // before the next look, for 5000 rounds at most.
  for (int round = 0; !target.IsVisible(); ++round) {
    Require(round < MostRounds, "it did not appear");
    for (const Command& next : body) pilot.Run(next);
    // Gives the last command a moment to take effect before another round, and ends early once the
    // target shows.
    pilot.WaitUntil([&] { return target.IsVisible(); }, 0.3f);
  }
}

PILOT_COMMAND(Shot, "shot") {
  // The width may be left out and is then passed on as 0; a fraction is cut off after the range
  // check.
  const float width = command.NumberOr(1, 0);
  Require(width >= 0 && width <= ScreenSize.x, "a screenshot is at most as wide as the stage");
  pilot.Shoot(command.At(0).Text, static_cast<int>(width));
}
PILOT_COMMAND(ResizeWindow, "window-size") {
  pilot.ResizeWindow(static_cast<int>(command.Number(0)), static_cast<int>(command.Number(1)));
}
// Flushed at once, so that the text is out even if the script fails soon after.
PILOT_COMMAND(Dump, "dump") { std::cout << command.Place << "\n" << DescribeScreen() << std::flush; }
PILOT_COMMAND(Restart, "restart") { pilot.Restart(); }
PILOT_COMMAND(SwitchDevice, "device") { pilot.Restart(command.At(0).Text); }
PILOT_COMMAND(RestartServer, "restart-server") { pilot.RestartServer(); }

PILOT_COMMAND(ControlServer, "server") {
  std::string line;
  // The words are joined again with single spaces, and the line ends with one: `server a b` sends
  // "a b ".
  for (const Word& word : command.Words) line += word.Text + " ";
  pilot.ControlServer(line);
}

PILOT_COMMAND(MoveClocks, "clock") { pilot.MoveClocks(static_cast<int64_t>(command.Number(0))); }

}  // namespace Vantle::Piloting
