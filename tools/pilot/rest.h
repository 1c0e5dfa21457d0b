// What a page costs left alone, measured as work rather than time.
#pragma once

#include <string>
#include <vector>

namespace Vantle::Piloting {

struct RestFigure {
  std::string Page;
  double FillRatio = 0;          // Pixels filled a frame, overdraw and clearing counted, over the screen's.
  double FrameMilliseconds = 0;  // Of the game's own work a frame, its draw list included: time, which load changes.
  double HiddenRatio = 0;        // Pixels left out a frame, hidden under turned opaque pictures, over the screen's.
};

// Every `rest` measured since the program started, in order.
std::vector<RestFigure>& RestFigures();
// Whether `rest` also prints its figures, as the pilot does; the benchmark prints them itself.
inline bool PrintsRestFigures = true;

}  // namespace Vantle::Piloting
