// Measurements made by playing the real game in the pilot, headless, on its fast clock.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "base/files.h"
#include "base/require.h"
#include "engine/draw/offscreen_target.h"
#include "engine/input/input.h"
#include "engine/widgets/painter.h"
#include "measures.h"
#include "pilot/pilot.h"
#include "pilot/rest.h"
#include "pilot/targets.h"
#include "script_lines.h"

namespace Vantle::Bench {
namespace {

// The tower's great hall: three waves crowded with enemies and gimmicks, a boss among them, and the longest fight.
constexpr const char* BusiestArea = "12";
constexpr const char* ShortArea = "1";
constexpr int FewBattles = 10;
constexpr int ManyBattles = 100;

using Piloting::Command;
using Piloting::Pilot;

}  // namespace

FrameTimes::FrameTimes(Pilot& pilot) : pilot(pilot) {
  pilot.FrameChecks.emplace_back([this] {
    const auto start = Clock::now();
    const DrawList list = BuildDrawList();
    Samples.push_back(Milliseconds(this->pilot.LastStepTime + (Clock::now() - start)));
  });
}

FrameTimes::~FrameTimes() { pilot.FrameChecks.pop_back(); }

Command Line(const std::string& name, std::vector<std::string> words) {
  Command command{.Name = name, .Words = {}, .Folder = {}, .Place = "vantle-bench: " + name};
  for (std::string& word : words) command.Words.push_back({.Text = std::move(word), .Quoted = false});
  return command;
}

void Play(Pilot& pilot, const std::vector<Command>& script) {
  Require(pilot.Play(script), "the pilot failed; see above");
}

Vec2 PutFingerOn(Pilot& pilot, const std::string& name) {
  const Command ready = Line("ready", {name});
  Play(pilot, {ready});
  size_t index = 0;
  const Vec2 point = Deref(Piloting::Target::Read(ready, index).Reach(), name);
  Input::PointerDown(point);
  pilot.Step();
  return point;
}

void PlayToHome(Pilot& pilot, const std::string& account) {
  std::vector<Command> script{Line("account", {account})};
  const auto toHome = Piloting::ReadScript(Files::ShareDirectory() + "/tests/play/steps/to_home.play");
  script.insert(script.end(), toHome.begin(), toHome.end());
  Play(pilot, script);
}

namespace {

void Battle(Pilot& pilot, const char* area) { Play(pilot, {Line("sortie", {area}), Line("auto-play")}); }

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  Require(statm.good(), "cannot read the resident memory");
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void MeasureBattles(PlayFigures& figures) {
  Pilot pilot({});
  PlayToHome(pilot, "veteran");
  Battle(pilot, BusiestArea);  // Fills the caches, as any battle after the first finds them.

  Play(pilot, {Line("sortie", {BusiestArea})});
  {
    FrameTimes frames(pilot);
    Play(pilot, {Line("auto-play")});
    Require(!frames.Samples.empty(), "the battle took no frames");
    figures.BattleFrameP99Milliseconds = Percentile(frames.Samples, 0.99);
  }

  int frameCount = 0;
  pilot.FrameChecks.emplace_back([&] { ++frameCount; });
  const auto start = Clock::now();
  Battle(pilot, BusiestArea);
  const double wallSeconds = Milliseconds(Clock::now() - start) / 1000;
  pilot.FrameChecks.pop_back();
  figures.HeadlessTimeRatio = wallSeconds / (frameCount * Pilot::FrameSeconds);

  double afterFew = 0;
  for (int battle = 1; battle <= ManyBattles; ++battle) {
    // The pilot's clock stands still for the network, so no action point comes back by itself between these battles:
    // the time of the three that each costs passes first.
    Play(pilot, {Line("clock", {"540"})});
    Battle(pilot, ShortArea);
    if (battle == FewBattles) afterFew = ResidentMegabytes();
  }
  figures.MemoryGrowthPercent = (ResidentMegabytes() - afterFew) / afterFew * 100;
}

void MeasureGrid(PlayFigures& figures) {
  Pilot pilot({});
  PlayToHome(pilot, "crowded");
  FrameTimes frames(pilot);
  Play(pilot, {Line("tap", {"MemberButton"}), Line("scene", {"MemberScene"}), Line("ready", {"SortButton"}),
               Line("wait", {"1"})});
  figures.GridOpenMilliseconds = *std::ranges::max_element(frames.Samples);
}

// Pixels filled in each frame at home, left alone, over the screen's, with the frames drawn by changes as the window
// draws them.
void MeasureRest(PlayFigures& figures) {
  Pilot pilot({});
  PlayToHome(pilot, "veteran");
  Play(pilot, {Line("wait", {"3"})});
  OffscreenTarget target;
  std::vector<double> ratios;
  pilot.FrameChecks.emplace_back([&] {
    target.Draw(BuildDrawList());
    ratios.push_back(static_cast<double>(target.FilledPixels()) / (double{ScreenSize.x} * ScreenSize.y));
  });
  Play(pilot, {Line("wait", {"10"})});
  pilot.FrameChecks.pop_back();
  figures.RestFillRatio = Percentile(ratios, 0.5);
}

}  // namespace

std::vector<Piloting::RestFigure> MeasurePagesAtRest() {
  Piloting::RestFigures().clear();
  Piloting::PrintsRestFigures = false;
  for (const char* script : {"rest.play", "rest_new.play", "rest_hoarder.play"}) {
    Pilot pilot({});
    Play(pilot, Piloting::ReadScript(Files::ShareDirectory() + "/tests/play/" + script));
  }
  return Piloting::RestFigures();
}

double Percentile(std::vector<double> samples, double share) {
  Require(!samples.empty(), "no samples");
  std::ranges::sort(samples);
  const auto index = static_cast<std::size_t>(std::lround(share * static_cast<double>(samples.size() - 1)));
  return samples[std::min(index, samples.size() - 1)];
}

PlayFigures MeasurePlay() {
  PlayFigures figures;
  MeasureRest(figures);
  figures.PagesAtRest = MeasurePagesAtRest();
  MeasureGrid(figures);
  MeasureBattles(figures);
  return figures;
}

}  // namespace Vantle::Bench
