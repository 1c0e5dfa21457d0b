// The wait from the tap on the start button to the board, timed on the wall clock as a player meets it.
#include <algorithm>

#include "base/files.h"
#include "base/require.h"
#include "battle/rules/status/in_game_configuration.h"
#include "battle/screen/in_game_screen.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "measures.h"
#include "pilot/targets.h"
#include "script_lines.h"
#include "ui/framework/screen_transition.h"

namespace Vantle::Bench {
namespace {

using Piloting::Pilot;

constexpr int RepeatedSorties = 5;
constexpr float LongestSortieSeconds = 60;

// The doors of the curtain part over a battle screen that stands ready.
bool IsBoardShown() {
  const auto screen = Stage::FindFirst<InGameScreen>();
  return screen && screen->GetStatus() != BattleConductor::Status::None && ScreenTransition::Instance()->IsOpening();
}

// From the team page, on the wall clock: from the lifted finger to the first frame of the board.
double TimeSortie(Pilot& pilot) {
  Play(pilot, {Line("ready", {"MissionStartButton"})});
  const Piloting::Command button = Line("tap", {"MissionStartButton"});
  size_t index = 0;
  const Vec2 point = Deref(Piloting::Target::Read(button, index).Reach(), "the start button");

  pilot.SetRealSpeed(true);
  Input::PointerDown(point);
  pilot.Step();
  const auto start = Clock::now();
  Input::PointerUp(point);
  Require(pilot.WaitUntil(IsBoardShown, LongestSortieSeconds), "the board did not come");
  const double milliseconds = Milliseconds(Clock::now() - start);
  pilot.SetRealSpeed(false);
  return milliseconds;
}

std::vector<Piloting::Command> Steps(const std::string& name) {
  return Piloting::ReadScript(Files::ShareDirectory() + "/tests/play/steps/" + name);
}

}  // namespace

SortieFigures MeasureSorties() {
  Pilot pilot({});
  PlayToHome(pilot, "veteran");
  Play(pilot, Steps("to_sortie.play"));
  // Stories would stop auto-play between the sorties.
  InGameConfigurationRepository().Configuration()->SetSkipStory(true);
  SortieFigures figures;
  figures.FirstMilliseconds = TimeSortie(pilot);
  std::vector<double> repeated;
  for (int sortie = 0; sortie < RepeatedSorties; ++sortie) {
    Play(pilot, Steps("sortie_again.play"));
    repeated.push_back(TimeSortie(pilot));
  }
  figures.RepeatedMilliseconds = Percentile(repeated, 0.5);
  return figures;
}

}  // namespace Vantle::Bench
