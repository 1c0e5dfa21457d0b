// The benchmark's measurements. Each runs the game's own code and returns what it measured.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "pilot/rest.h"

namespace Vantle::Bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// The value below which lie `share` (0 to 1) of the samples.
double Percentile(std::vector<double> samples, double share);

struct MasterFigures {
  double Ratio = 0;                    // Decoding over the bare layers.
  double DecodeMilliseconds = 0;       // The reply decoded into its rows.
  double BareMilliseconds = 0;         // Its three outer layers unwrapped and its MessagePack parsed into a tree.
  double UnwrapMilliseconds = 0;       // The three outer layers alone.
  double ThroughTreeMilliseconds = 0;  // The reply decoded into its rows through a tree of its parsed values.
};

// Decoding the master reply against the bare layers beneath it, both of the same 100,000 rows.
MasterFigures MeasureMasterDecoding();

// Milliseconds of the slowest auto-play plan among many random boards.
double PlannerWorstMilliseconds();

// The copy of its battle that each phase keeps, the median in microseconds.
struct BattleCopyFigures {
  double TypicalMicroseconds = 0;  // Three waves of four enemies, a few pieces on the field, a short route.
  double CrowdedMicroseconds = 0;  // Five waves of twelve, a full field, a long route, all on it affected.
};
BattleCopyFigures MeasureBattleCopies();

struct PlayFigures {
  double BattleFrameP99Milliseconds = 0;
  double GridOpenMilliseconds = 0;
  double HeadlessTimeRatio = 0;
  double MemoryGrowthPercent = 0;
  double RestFillRatio = 0;
  std::vector<Piloting::RestFigure> PagesAtRest;
};

// Every page that the rest scripts reach, left alone, each script in a game of its own.
std::vector<Piloting::RestFigure> MeasurePagesAtRest();

// Plays the game in the pilot: battles, the member grid, a hundred battles in a row, home and every page left alone.
PlayFigures MeasurePlay();

struct SortieFigures {
  double FirstMilliseconds = 0;     // The first of a new device, which downloads the battle's bundles.
  double RepeatedMilliseconds = 0;  // The median of those that follow, into the same area.
  // To the frame in which the board first takes a route.
  double FirstMoveMilliseconds = 0;
  double RepeatedFirstMoveMilliseconds = 0;
  // Each step of the first and of the last sortie and when it came, in milliseconds after the lifted finger.
  std::vector<std::pair<std::string, double>> FirstSteps;
  std::vector<std::pair<std::string, double>> Steps;
  // The game's own work in the frame in which each repeated sortie's battle was set up.
  std::vector<double> SetUpFrameMilliseconds;
};

// Times sorties from the start button to the board and to the first move, at real speed; in a window, drawn as the
// game draws them.
SortieFigures MeasureSorties(bool inWindow = false);

struct ScaleFigures {
  // From the tap on the title to home, with the sample game's master and with the same grown many times over.
  double LoginMilliseconds = 0;
  double GrownLoginMilliseconds = 0;
  // The steps of each login and when they came, in milliseconds after the lifted finger.
  std::vector<std::pair<std::string, double>> LoginSteps;
  std::vector<std::pair<std::string, double>> GrownLoginSteps;
  // The game's work a frame in the present box left alone, with a few presents and with many thousands.
  double FewPresentsRestMilliseconds = 0;
  double ManyPresentsRestMilliseconds = 0;
  // The game's work from the tap on the present box to the frame in which its first row can be tapped, with many
  // thousands of presents.
  double ManyPresentsOpenMilliseconds = 0;
};

// Logins and the present box as the master and the box grow.
ScaleFigures MeasureScale();

}  // namespace Vantle::Bench
