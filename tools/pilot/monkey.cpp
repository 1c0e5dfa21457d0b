// monkey N: random gestures, repeatable for a seed, on whatever the screen offers, and a watch for a game that stops
// answering them.
#include <cerrno>
#include <deque>
#include <iostream>
#include <set>

#include "base/files.h"
#include "base/format.h"
#include "base/planted_fault.h"
#include "base/text.h"
#include "core/random/random_generator.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "pilot/pilot.h"
#include "pilot/targets.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/popups/error_popup.h"

namespace Vantle::Piloting {
namespace {

constexpr float MonkeyHoldSeconds = 1.5f;
// A page that still takes no touch, or still loads, after so long has hung, though its animations may run on.
constexpr float BlockedSeconds = 60;
constexpr float LoadingSeconds = 30;
constexpr size_t RememberedGestures = 12;
constexpr Vec2 ScreenHalf{360, 640};
// How often the screen is compared with itself, to see that touches still change something.
constexpr int FramesBetweenLooks = 15;
constexpr FaultKind FaultKinds[] = {FaultKind::Reply,   FaultKind::Download, FaultKind::Battle,
                                    FaultKind::Routine, FaultKind::TakeIn,   FaultKind::Show};

// Errors that random play brings about by design.
constexpr const char* ProvokedErrors[] = {
    "PlayerTurnPayload null",  // A route that strays from the one that the tutorial forces is refused so.
};

std::string PointText(Vec2 point) { return Format("{0:f0},{1:f0}", point.x, point.y); }

class Monkey {
 public:
  Monkey(Pilot& pilot, uint64_t seed, bool failsStorage, bool plantsFaults)
      : pilot(pilot),
        dice(seed),
        storageDice(seed + 1),
        faultDice(seed + 2),
        failsStorage(failsStorage),
        plantsFaults(plantsFaults) {}

  void Play(int gestures) {
    pilot.FrameChecks.push_back([this] { WatchAnswers(); });
    for (int count = 1; count <= gestures; ++count) {
      try {
        if (failsStorage) TurnStorage();
        if (plantsFaults) PlantFault();
        // Now and then a touch lands while a page is still coming, as an impatient player's does.
        if (dice.Next(8) == 0) {
          targets = TouchTargets();
          if (targets.empty()) targets.push_back({nullptr, AnyPoint()});
        } else {
          AwaitTouchableScreen();
        }
        for (std::string& name : Scenes::LoadedNames()) seenScenes.insert(std::move(name));
        // In a battle, now and then the move that the pilot would make, so that a battle and the tutorial end.
        if (dice.Next(4) == 0) {
          Note("fight");
          pilot.Run({.Name = "fight", .Place = "monkey"});
        }
        MakeGesture();
      } catch (const std::exception& failure) {
        pilot.FrameChecks.pop_back();
        throw InvariantError(Format("{0}\n  at gesture {1} of {2}, seed {3}; the last ones: {4}", failure.what(), count,
                                    gestures, pilot.Settings.Seed, Join({recent.begin(), recent.end()}, "; ")));
      }
    }
    pilot.FrameChecks.pop_back();
    std::cout << Format("monkey: {0} gestures, seed {1}; scenes seen: {2}\n", gestures, pilot.Settings.Seed,
                        Join({seenScenes.begin(), seenScenes.end()}, " "))
              << std::flush;
  }

 private:
  // Now and then the disk fills, turns read-only or recovers, and now and then the game is killed and started again,
  // so that logins and downloads meet the failing disk too. A dice of its own leaves the gestures as they were.
  void TurnStorage() {
    if (storageDice.Next(250) == 0) {
      Note("restart");
      pilot.Restart();
    }
    if (storageDice.Next(40) != 0) return;
    static constexpr std::pair<const char*, int> states[] = {{"full", ENOSPC}, {"read-only", EROFS}, {"ok", 0}};
    const auto& [name, fault] = states[static_cast<size_t>(storageDice.Next(3))];
    Note(Format("storage {0}", name));
    Files::SetWriteFault(fault);
  }

  // Now and then the next reply, its take-in or its show, a download handler, battle phase or routine step throws. A
  // dice of its own leaves the gestures as they were.
  void PlantFault() {
    if (faultDice.Next(30) != 0) return;
    const FaultKind kind = FaultKinds[static_cast<size_t>(faultDice.Next(static_cast<int>(std::size(FaultKinds))))];
    if (PlantedFaults::IsPlanted(kind)) return;
    Note(Format("fail-next {0}", PlantedFaults::NameOf(kind)));
    PlantedFaults::Plant(kind);
  }

  // After every frame: a loading screen that stays up for LoadingSeconds, or a screen that no touch has changed for
  // BlockedSeconds, has stopped answering. An error popup over the loading screen is an answer.
  void WatchAnswers() {
    const auto loading = LoadingAnimationManager::Instance();
    const auto popup = ErrorPopup::GetInstance();
    const bool isLoading = (Scenes::IsLoading() || (loading && loading->Loading && !loading->Loading->IsFinish())) &&
                           !(popup && popup->IsOpen());
    loadingFrames = isLoading ? loadingFrames + 1 : 0;
    Require(static_cast<float>(loadingFrames) * Pilot::FrameSeconds < LoadingSeconds,
            Format("the loading screen stayed up for {0} game seconds", LoadingSeconds));
    if (++framesSinceLook < FramesBetweenLooks) return;
    std::string screen = DescribeScreen();
    sameScreenFrames = screen == lastScreen ? sameScreenFrames + framesSinceLook : 0;
    framesSinceLook = 0;
    lastScreen = std::move(screen);
    Require(static_cast<float>(sameScreenFrames) * Pilot::FrameSeconds < BlockedSeconds,
            Format("no touch changed anything for {0} game seconds", BlockedSeconds));
  }

  void AwaitTouchableScreen() {
    const auto isSettled = [&] { return !Scenes::IsLoading(); };
    Require(pilot.WaitUntil(isSettled, LoadingSeconds),
            Format("a scene was still loading after {0} game seconds", LoadingSeconds));
    Require(pilot.WaitUntil([&] { return !(targets = TouchTargets()).empty(); }, BlockedSeconds),
            Format("nothing could be touched for {0} game seconds", BlockedSeconds));
  }

  Vec2 AnyPoint() { return {dice.NextFloat(-ScreenHalf.x, ScreenHalf.x), dice.NextFloat(-ScreenHalf.y, ScreenHalf.y)}; }

  Vec2 Near(Vec2 from) {
    const int x = dice.Next(3) - 1;
    const int y = dice.Next(3) - 1;
    return from + Vec2(static_cast<float>(x), static_cast<float>(y)) * 95;
  }

  // Mostly what a player would aim at: buttons, list cells, board squares. Now and then anywhere at all.
  Vec2 Aim(std::string& what) {
    if (dice.Next(5) == 0) {
      what = "anywhere";
      return AnyPoint();
    }
    const TouchTarget& target = targets[static_cast<size_t>(dice.Next(static_cast<int>(targets.size())))];
    what = target.Receiver ? target.Receiver->Name : "?";
    return target.Point;
  }

  void MakeGesture() {
    std::string what;
    const Vec2 point = Aim(what);
    const int kind = dice.Next(20);
    if (kind == 0) {
      Note("back");
      Input::KeyDown(KeyCode::Back);
    } else if (kind == 1) {
      Note("hold " + what + " " + PointText(point));
      pilot.Press(point, MonkeyHoldSeconds);
    } else if (kind == 2) {
      const auto notches = static_cast<float>(dice.Next(7) - 3);
      Note(Format("wheel {0} {1} {2}", what, PointText(point), notches));
      Input::Wheel(point, notches);
    } else if (kind == 3) {
      Note("double tap " + what + " " + PointText(point));
      pilot.Press(point, Pilot::FrameSeconds);
      pilot.Press(point, Pilot::FrameSeconds);
    } else if (kind < 7) {
      const Vec2 second = Near(point);
      const Vec2 third = Near(second);
      Note("drag " + what + " " + PointText(point) + " " + PointText(second) + " " + PointText(third));
      pilot.Drag({point, second, third});
    } else {
      Note("tap " + what + " " + PointText(point));
      pilot.Press(point, Pilot::FrameSeconds);
    }
    if (Input::Focus()) {
      const char* text = dice.Next(2) == 0 ? "あ<b>{0}" : "123456";
      Note(Format("type {0}", text));
      Input::TypeText(text);
    }
    pilot.Wait(static_cast<float>(1 + dice.Next(15)) * Pilot::FrameSeconds);
  }

  void Note(std::string gesture) {
    if (recent.size() == RememberedGestures) recent.pop_front();
    recent.push_back(std::move(gesture));
  }

  Pilot& pilot;
  RandomGenerator dice;
  RandomGenerator storageDice;
  RandomGenerator faultDice;
  const bool failsStorage;
  const bool plantsFaults;
  int loadingFrames = 0;
  int framesSinceLook = 0;
  int sameScreenFrames = 0;
  std::string lastScreen;
  std::vector<TouchTarget> targets;
  std::deque<std::string> recent;
  std::set<std::string> seenScenes;
};

}  // namespace

// The gestures follow the script's seed, so that a failure can be played again.
// With `storage`, the device's storage fails and recovers at random, and is sound again at the end; with `faults`, the
// next reply handler, download handler, battle phase or routine step throws now and then, and the player must be
// told and get a way on.
PILOT_COMMAND(PlayMonkey, "monkey") {
  for (const char* text : ProvokedErrors) pilot.AllowError(text, false);
  const std::string mode = command.Words.size() > 1 ? command.At(1).Text : "";
  Require(mode.empty() || mode == "storage" || mode == "faults", "monkey takes `storage` or `faults`");
  const bool failsStorage = mode == "storage";
  const bool plantsFaults = mode == "faults";
  if (failsStorage) {
    for (const char* text : {"No space left on device", "Read-only file system"}) pilot.AllowError(text, false);
  }
  if (plantsFaults) {
    for (const FaultKind kind : FaultKinds) pilot.AllowError(PlantedFaults::TextOf(kind), false);
  }
  Monkey(pilot, pilot.Settings.Seed * 7919 + 1, failsStorage, plantsFaults).Play(static_cast<int>(command.Number(0)));
  if (failsStorage) Files::SetWriteFault(0);
  PlantedFaults::Clear();
}

}  // namespace Vantle::Piloting
