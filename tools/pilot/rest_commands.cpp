// rest PAGE BUDGET [SECONDS]: leaves the page alone for SECONDS (2) game seconds, draws each frame by changes offscreen
// as the window draws it, and prints `rest_fill_ratio_PAGE VALUE`: the pixels filled a frame on average, overdraw and
// clearing counted, over the screen's; and `rest_hidden_ratio_PAGE VALUE`, those left out because turned opaque
// pictures hid them. Fails when the first passes BUDGET. It counts work, not time, so the machine's load does not
// change it.
#include <chrono>
#include <iostream>

#include "base/format.h"
#include "base/require.h"
#include "engine/draw/offscreen_target.h"
#include "engine/widgets/painter.h"
#include "pilot/pilot.h"
#include "pilot/rest.h"

namespace Vantle::Piloting {

std::vector<RestFigure>& RestFigures() {
  static std::vector<RestFigure> figures;
  return figures;
}

PILOT_COMMAND(MeasureRest, "rest") {
  const std::string& page = command.At(0).Text;
  const double budget = command.Number(1);
  const float seconds = command.NumberOr(2, 2);
  OffscreenTarget target;
  target.Draw(BuildDrawList());  // The first frame draws everything, as after any change of page.
  double filled = 0;
  double hidden = 0;
  std::chrono::nanoseconds work{};
  int frames = 0;
  pilot.FrameChecks.emplace_back([&] {
    const auto start = std::chrono::steady_clock::now();
    const DrawList list = BuildDrawList();
    work += pilot.LastStepTime + (std::chrono::steady_clock::now() - start);
    target.Draw(list);
    filled += static_cast<double>(target.FilledPixels());
    hidden += static_cast<double>(target.HiddenPixels());
    ++frames;
  });
  struct Unhook {
    Pilot& pilot;
    ~Unhook() { pilot.FrameChecks.pop_back(); }
  } unhook{pilot};
  pilot.WaitUntil(
      [&] {
        pilot.ExcuseIdleness();
        return false;
      },
      seconds);
  Require(frames > 0, "no frame was drawn");
  const double screen = double{ScreenSize.x} * ScreenSize.y;
  const double ratio = filled / frames / screen;
  const double hiddenRatio = hidden / frames / screen;
  const double milliseconds = std::chrono::duration<double, std::milli>(work).count() / frames;
  RestFigures().push_back(
      {.Page = page, .FillRatio = ratio, .FrameMilliseconds = milliseconds, .HiddenRatio = hiddenRatio});
  if (PrintsRestFigures)
    std::cout << Format("rest_fill_ratio_{0} {1:f3}\nrest_frame_ms_{0} {2:f3}\nrest_hidden_ratio_{0} {3:f3}\n", page,
                        ratio, milliseconds, hiddenRatio)
              << std::flush;
  Require(ratio <= budget,
          Format("the page fills {0:f3} of the screen a frame left alone, over its budget of {1}", ratio, budget));
}

}  // namespace Vantle::Piloting
