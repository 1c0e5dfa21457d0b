// The wait from the tap on the start button to the board and to the first move, timed on the wall clock as a player
// meets it.
#include <algorithm>

#include "base/files.h"
#include "base/require.h"
#include "battle/rules/status/in_game_configuration.h"
#include "battle/screen/in_game_screen.h"
#include "battle/view/effects/equipment_passive_skill_information_effect.h"
#include "battle/view/effects/telop_effects.h"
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

using Status = BattleConductor::Status;

Status BattleStatus() {
  const auto screen = Stage::FindFirst<InGameScreen>();
  return screen ? screen->GetStatus() : Status::None;
}

// The doors of the curtain part over a battle screen that stands ready.
bool IsBoardShown() { return BattleStatus() != Status::None && ScreenTransition::Instance()->IsOpening(); }

bool ShowsAnything(const Node& node) {
  return std::ranges::any_of(node.ActiveChildNodes(), [](const Node* child) { return !child->IsDoomed(); });
}

// A telop plays while a copy of its template stands under it.
template <class T>
bool IsPlaying() {
  const auto effect = Stage::FindFirst<T>();
  return effect && ShowsAnything(*effect->GetNode());
}

// Each line keeps its node, and shows only its plate.
bool ShowsPassiveSkills() {
  const auto effect = Stage::FindFirst<EquipmentPassiveSkillInformationEffect>();
  return effect && std::ranges::any_of(effect->GetNode()->ActiveChildNodes(),
                                       [](const Node* line) { return ShowsAnything(*line); });
}

// The steps between the lifted finger and the first move, in the order in which they come.
struct Step {
  const char* Name;
  bool (*HasCome)();
};

const Step Steps[] = {
    {"the battle page stands", [] { return Stage::FindFirst<InGameScreen>().operator bool(); }},
    {"the battle is set up", [] { return BattleStatus() != Status::None; }},
    {"the curtain's doors part", IsBoardShown},
    {"the curtain is gone",
     [] {
       return !ScreenTransition::Instance()->GetNode()->IsActiveInHierarchy() ||
              !ScreenTransition::Instance()->IsOpening();
     }},
    {"MISSION START begins", IsPlaying<MissionStartEffect>},
    {"MISSION START ends", [] { return !IsPlaying<MissionStartEffect>(); }},
    {"the passive skills begin", ShowsPassiveSkills},
    {"the passive skills end", [] { return !ShowsPassiveSkills(); }},
    {"the turn starts", [] { return BattleStatus() >= Status::TurnStart; }},
    {"the board waits for a route", [] { return BattleStatus() == Status::PlayerInputWait; }},
};

// When each step came, in milliseconds after the lifted finger; a step that never came is left out.
using Timeline = std::vector<std::pair<const char*, double>>;

struct SortieTimes {
  double Board = 0;
  double FirstMove = 0;
  Timeline Steps;
};

// From the team page, on the wall clock: from the lifted finger to the first frame of the board, and on to the frame
// in which the board takes the first route.
SortieTimes TimeSortie(Pilot& pilot) {
  pilot.SetRealSpeed(true);
  const Vec2 point = PutFingerOn(pilot, "MissionStartButton");
  const auto start = Clock::now();
  const auto since = [&] { return Milliseconds(Clock::now() - start); };
  SortieTimes times;
  size_t next = 0;
  pilot.FrameChecks.emplace_back([&] {
    for (; next < std::size(Steps) && Steps[next].HasCome(); ++next)
      times.Steps.emplace_back(Steps[next].Name, since());
  });
  Input::PointerUp(point);
  Require(pilot.WaitUntil(IsBoardShown, LongestSortieSeconds), "the board did not come");
  times.Board = since();
  Play(pilot, {Line("turn")});
  times.FirstMove = since();
  times.Steps.emplace_back("the board takes a route", times.FirstMove);
  Play(pilot, {Line("route")});
  times.Steps.emplace_back("the route is taken", since());
  pilot.FrameChecks.pop_back();
  pilot.SetRealSpeed(false);
  return times;
}

std::vector<Piloting::Command> Script(const std::string& name) {
  return Piloting::ReadScript(Files::ShareDirectory() + "/tests/play/steps/" + name);
}

}  // namespace

SortieFigures MeasureSorties(bool inWindow) {
  Piloting::Options options;
  options.ShowWindow = inWindow;
  Pilot pilot(options);
  PlayToHome(pilot, "veteran");
  Play(pilot, Script("to_sortie.play"));
  // Stories would stop auto-play between the sorties.
  InGameConfigurationRepository().Configuration()->SetSkipStory(true);
  SortieFigures figures;
  const SortieTimes first = TimeSortie(pilot);
  figures.FirstMilliseconds = first.Board;
  figures.FirstMoveMilliseconds = first.FirstMove;
  std::vector<SortieTimes> repeated;
  for (int sortie = 0; sortie < RepeatedSorties; ++sortie) {
    Play(pilot, Script("sortie_again.play"));
    repeated.push_back(TimeSortie(pilot));
  }
  const auto median = [&](double SortieTimes::*figure) {
    std::vector<double> samples;
    for (const SortieTimes& times : repeated) samples.push_back(times.*figure);
    return Percentile(samples, 0.5);
  };
  figures.RepeatedMilliseconds = median(&SortieTimes::Board);
  figures.RepeatedFirstMoveMilliseconds = median(&SortieTimes::FirstMove);
  for (const auto& [name, milliseconds] : repeated.back().Steps) figures.Steps.emplace_back(name, milliseconds);
  return figures;
}

}  // namespace Vantle::Bench
