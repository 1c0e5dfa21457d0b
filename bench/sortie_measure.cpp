// The wait from the tap on the start button to the board and to the first move, timed on the wall clock as a player
// meets it.
#include <algorithm>

#include "assets/download/asset_bundle_download_manager.h"
#include "base/files.h"
#include "base/format.h"
#include "base/require.h"
#include "base/static_store.h"
#include "battle/rules/status/in_game_configuration.h"
#include "battle/screen/in_game_screen.h"
#include "battle/view/effects/equipment_passive_skill_information_effect.h"
#include "battle/view/effects/telop_effects.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "measures.h"
#include "pilot/targets.h"
#include "script_lines.h"
#include "ui/framework/screen_transition.h"

namespace Vantle::Bench {
namespace {
namespace VANTLE_UNITY_ID {  // This file's own helpers, apart from its batch's other files.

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

// The curtain's own animator, whose states tell its closing and its wait to open.
Ref<Animator> Curtain() {
  const auto transition = ScreenTransition::Instance();
  const auto node = transition ? transition->GetNode()->Find("Curtain") : nullptr;
  return node ? node->GetComponent<Animator>() : nullptr;
}

// At the end of its closing, or already shown closed by the battle page that came in the same frame.
bool IsCurtainShut() {
  const auto curtain = Curtain();
  return curtain && curtain->IsActive() &&
         ((curtain->IsInState("Close") && curtain->NormalizedTime() >= 1) || curtain->IsInState("Closed"));
}

// Asked to open: its wait before the doors part has begun.
bool IsCurtainAboutToOpen() {
  const auto curtain = Curtain();
  return curtain && curtain->IsActive() && !ScreenTransition::Instance()->IsClosed && !curtain->IsInState("Open");
}

// The steps between the lifted finger and the first move. Those on the way to the battle page may come in any order,
// or within one frame, and each is taken when it first comes; the rest come in the order in which they stand.
struct Step {
  const char* Name;
  bool (*HasCome)();
};

// Batches of bundles that had succeeded at the tap.
StaticStore<int> downloadsBeforeTap;

const Step WayToThePage[] = {
    {"the curtain begins to close", [] { return Curtain() && Curtain()->IsInState("Close"); }},
    {"the curtain is shut", IsCurtainShut},
    {"the battle's bundles are on the device",
     [] { return AssetBundleDownloadManager::CompletedDownloads() > *downloadsBeforeTap; }},
    {"the battle scene is asked for", [] { return Scenes::IsLoading() || Scenes::RootOf("InGameScene"); }},
};

const Step Steps[] = {
    {"the battle page stands", [] { return Stage::FindFirst<InGameScreen>().operator bool(); }},
    {"the battle is set up", [] { return BattleStatus() != Status::None; }},
    {"the curtain is asked to open", IsCurtainAboutToOpen},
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

// When each step came, in milliseconds after the lifted finger, and in which frame (the first is the one in which the
// finger is lifted); a step that never came is left out.
using Timeline = std::vector<std::pair<std::string, double>>;

struct SortieTimes {
  double Board = 0;
  double FirstMove = 0;
  Timeline Steps;
  double SetUpFrame = 0;  // The game's own work in the frame in which the area start's reply set the battle up.
};

// From the team page, on the wall clock: from the lifted finger to the first frame of the board, and on to the frame
// in which the board takes the first route.
SortieTimes TimeSortie(Pilot& pilot) {
  pilot.SetRealSpeed(true);
  const Vec2 point = PutFingerOn(pilot, "MissionStartButton");
  const auto start = Clock::now();
  const auto since = [&] { return Milliseconds(Clock::now() - start); };
  SortieTimes times;
  *downloadsBeforeTap = AssetBundleDownloadManager::CompletedDownloads();
  std::vector<const Step*> waysToCome;
  for (const Step& step : WayToThePage) waysToCome.push_back(&step);
  size_t next = 0;
  int frame = 0;
  const auto note = [&](const char* name) {
    times.Steps.emplace_back(Format("{0}  (frame {1})", name, frame), since());
  };
  pilot.FrameChecks.emplace_back([&] {
    ++frame;
    std::erase_if(waysToCome, [&](const Step* step) {
      if (!step->HasCome()) return false;
      note(step->Name);
      return true;
    });
    for (; next < std::size(Steps) && Steps[next].HasCome(); ++next) note(Steps[next].Name);
    if (times.SetUpFrame == 0 && BattleStatus() != Status::None) times.SetUpFrame = Milliseconds(pilot.LastStepTime);
  });
  Input::PointerUp(point);
  Require(pilot.WaitUntil(IsBoardShown, LongestSortieSeconds), "the board did not come");
  times.Board = since();
  Play(pilot, {Line("turn")});
  times.FirstMove = since();
  note("the board takes a route");
  Play(pilot, {Line("route")});
  note("the route is taken");
  pilot.FrameChecks.pop_back();
  pilot.SetRealSpeed(false);
  std::ranges::stable_sort(times.Steps, {}, &Timeline::value_type::second);
  return times;
}

std::vector<Piloting::Command> Script(const std::string& name) {
  return Piloting::ReadScript(Files::ShareDirectory() + "/tests/play/steps/" + name);
}

}  // namespace VANTLE_UNITY_ID
using namespace VANTLE_UNITY_ID;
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
  figures.FirstSteps.assign(first.Steps.begin(), first.Steps.end());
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
  figures.Steps.assign(repeated.back().Steps.begin(), repeated.back().Steps.end());
  for (const SortieTimes& times : repeated) figures.SetUpFrameMilliseconds.push_back(times.SetUpFrame);
  return figures;
}

}  // namespace Vantle::Bench
