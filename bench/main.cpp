// vantle-bench: times the game's heavy paths and prints one line `name value` for each.
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string_view>

#include "base/format.h"
#include "base/log.h"
#include "measures.h"

namespace {

// Takes the first argument as the name of one measurement, runs it, prints its figures and
// returns; with no argument, or a word it doesn't know, it runs a wider set and prints them all.
// Figures go to standard output, while steps, breakdowns and errors go to the error stream, so the
// output can be read line by line. The printing helpers for sorties and for pages at rest serve
// both ways of running, which keeps the names of the figures the same in each.
void PrintSorties(const Vantle::Bench::SortieFigures& sorties) {
  using Vantle::Format;
  std::cout << Format("sortie_to_board_ms {0:f1}\n", sorties.RepeatedMilliseconds)
            << Format("first_sortie_to_board_ms {0:f1}\n", sorties.FirstMilliseconds)
            << Format("sortie_to_first_move_ms {0:f1}\n", sorties.RepeatedFirstMoveMilliseconds)
            << Format("first_sortie_to_first_move_ms {0:f1}\n", sorties.FirstMoveMilliseconds);
}

// The page's name ends the name of each figure, so one page gives three lines, such as
// rest_fill_ratio_X, rest_frame_ms_X and rest_hidden_ratio_X for a page X. An empty list prints
// nothing.
void PrintPagesAtRest(const std::vector<Vantle::Piloting::RestFigure>& pages) {
  for (const auto& page : pages) {
    std::cout << Vantle::Format("rest_fill_ratio_{0} {1:f3}\nrest_frame_ms_{0} {2:f3}\nrest_hidden_ratio_{0} {3:f3}\n",
                                page.Page, page.FillRatio, page.FrameMilliseconds, page.HiddenRatio);
  }
}

// Each step of the two logins, in the order of the first: when it came after the lifted finger, and how long it took
// after the step before it, with the sample game's master and with the grown one.
void PrintLoginSteps(const Vantle::Bench::ScaleFigures& scale) {
  const auto& grown = scale.GrownLoginSteps;
  std::cerr << "the login's steps:     1x (step)      200x (step)\n";
  // Both start at 0, the lifted finger, so the first step's own time equals the time at which it
  // came. Steps at 120 and 300 ms show 120 and 180 in brackets.
  double before = 0, grownBefore = 0;
  for (const auto& [name, at] : scale.LoginSteps) {
    // Steps are matched by name, not by place, so the two logins may differ in their steps. One
    // that the grown login lacks shows 0 ms, and the grown time of the step after it counts from
    // 0; one that only the grown login has is not printed.
    const auto found = std::ranges::find(grown, name, &std::pair<std::string, double>::first);
    const double grownAt = found != grown.end() ? found->second : 0;
    // A row at its usual widths takes 38 characters and the closing zero; snprintf cuts off
    // anything beyond the array.
    std::array<char, 64> columns{};
    std::snprintf(columns.data(), columns.size(), "  %6.0f ms (%4.0f)  %6.0f ms (%4.0f)  ", at, at - before, grownAt,
                  grownAt - grownBefore);
    std::cerr << columns.data() << name << "\n";
    before = at;
    grownBefore = grownAt;
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Vantle;
  // Without this, writing to a pipe whose reader has gone would end the process by signal; now the
  // write just fails.
  std::signal(SIGPIPE, SIG_IGN);
  Log::SetEnabled(true);
  Log::SetPrintLevel(Log::Level::Warning);
  try {
    // The sorties alone, a quick measurement while the way to the board is being worked on; `sortie window` in a
    // window.
    if (argc > 1 && std::string_view(argv[1]) == "sortie") {
      // argc is tested first, so argv[2] is read only when it was given.
      const Bench::SortieFigures sorties = Bench::MeasureSorties(argc > 2 && std::string_view(argv[2]) == "window");
      // The steps of the first and the last sortie go to the error stream, so that the figures stay one a line.
      for (const auto& [title, steps] :
           {std::pair{"the first sortie", &sorties.FirstSteps}, std::pair{"the last sortie", &sorties.Steps}}) {
        std::cerr << title << ":\n";
        // The pairs hold pointers to the step lists, so nothing is copied. The times count from
        // the lifted finger and are not the steps' own durations.
        for (const auto& [step, milliseconds] : *steps) std::cerr << Format("{0:f0} ms  {1}\n", milliseconds, step);
      }
      std::cerr << "the set-up frame's own work in the repeated sorties:";
      for (const double milliseconds : sorties.SetUpFrameMilliseconds) std::cerr << Format(" {0:f1}", milliseconds);
      std::cerr << " ms\n";
      PrintSorties(sorties);
      return 0;
    }
    if (argc > 1 && std::string_view(argv[1]) == "scale") {
      // Runs only when asked for by name; the full run leaves these figures out.
      const Bench::ScaleFigures scale = Bench::MeasureScale();
      PrintLoginSteps(scale);
      std::cout << Format("login_ms_master_1x {0:f1}\n", scale.LoginMilliseconds)
                << Format("login_ms_master_200x {0:f1}\n", scale.GrownLoginMilliseconds)
                << Format("rest_frame_ms_presents_10 {0:f3}\n", scale.FewPresentsRestMilliseconds)
                << Format("rest_frame_ms_presents_10000 {0:f3}\n", scale.ManyPresentsRestMilliseconds)
                << Format("open_ms_presents_10000 {0:f1}\n", scale.ManyPresentsOpenMilliseconds);
      return 0;
    }
    if (argc > 1 && std::string_view(argv[1]) == "copy") {
      const Bench::BattleCopyFigures copies = Bench::MeasureBattleCopies();
      std::cout << Format("phase_copy_us_typical {0:f2}\n", copies.TypicalMicroseconds)
                << Format("phase_copy_us_crowded {0:f2}\n", copies.CrowdedMicroseconds);
      return 0;
    }
    if (argc > 1 && std::string_view(argv[1]) == "rest") {
      PrintPagesAtRest(Bench::MeasurePagesAtRest());
      return 0;
    }
    // The master decoding alone, with its parts on the error stream.
    if (argc > 1 && std::string_view(argv[1]) == "master") {
      // Both ratios divide by the same bare time, so they compare directly: with 50 ms bare,
      // decoding in 60 ms gives 1.2 and 100 ms through a tree gives 2. Only the first goes to
      // standard output.
      const Bench::MasterFigures master = Bench::MeasureMasterDecoding();
      std::cerr << Format(
          "decoding {0:f1} ms, unwrapping and parsing {1:f1} ms, unwrapping alone {2:f1} ms; decoding through a tree "
          "{3:f1} ms, a ratio of {4:f3}\n",
          master.DecodeMilliseconds, master.BareMilliseconds, master.UnwrapMilliseconds, master.ThroughTreeMilliseconds,
          master.ThroughTreeMilliseconds / master.BareMilliseconds);
      std::cout << Format("master_decode_ratio {0:f3}\n", master.Ratio);
      return 0;
    }
    // Everything is measured before the first figure is printed, so a measurement that throws
    // leaves standard output without figures rather than with half of them.
    const double masterRatio = Bench::MeasureMasterDecoding().Ratio;
    const double plannerWorst = Bench::PlannerWorstMilliseconds();
    const Bench::BattleCopyFigures copies = Bench::MeasureBattleCopies();
    const Bench::PlayFigures play = Bench::MeasurePlay();
    const Bench::SortieFigures sorties = Bench::MeasureSorties();
    std::cout << Format("battle_frame_p99_ms {0:f3}\n", play.BattleFrameP99Milliseconds)
              << Format("grid_open_ms {0:f3}\n", play.GridOpenMilliseconds)
              << Format("planner_worst_ms {0:f3}\n", plannerWorst)
              << Format("phase_copy_us_typical {0:f2}\n", copies.TypicalMicroseconds)
              << Format("phase_copy_us_crowded {0:f2}\n", copies.CrowdedMicroseconds)
              << Format("master_decode_ratio {0:f3}\n", masterRatio)
              << Format("headless_time_ratio {0:f4}\n", play.HeadlessTimeRatio)
              << Format("memory_growth_percent {0:f2}\n", play.MemoryGrowthPercent)
              << Format("rest_fill_ratio {0:f3}\n", play.RestFillRatio);
    // These pages were measured inside MeasurePlay, so the full run doesn't call
    // MeasurePagesAtRest itself.
    PrintPagesAtRest(play.PagesAtRest);
    PrintSorties(sorties);
    return 0;
  } catch (const std::exception& error) {
    // Failed requirements in the measurements end up here if they throw a std::exception; the exit
    // code 1 tells a caller that the figures are missing.
    std::cerr << "vantle-bench: " << error.what() << "\n";
    return 1;
  }
}
