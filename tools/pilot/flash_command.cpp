// `no-flash COMMAND...`: runs the command, drawing every frame it takes, and fails when the screen flashes: a frame
// that jumps brighter than the one before it, only to grow dark again soon after, or a dark frame between two bright
// ones. A fade or a page that comes in changes by steps and stays; a picture shown for a moment by mistake between
// two dark frames does not, nor does black shown for a moment in the middle of a picture.

#include <algorithm>

#include "base/format.h"
#include "base/require.h"
#include "engine/draw/offscreen_target.h"
#include "engine/widgets/painter.h"
#include "pilot/pilot.h"

namespace Vantle::Piloting {
namespace {

// On a scale from black 0 to white 1, the screen's mean brightness. A fade at 30 frames a second moves it by a few
// hundredths a frame. The title shown again for a frame after its fade to black jumped from 0.00 to 0.40 and lost
// 0.19 of it within three frames as the login's backdrop faded in over it; that backdrop shown at once in its place,
// with the tips panel fading in over a part of it, jumps to 0.27 and loses 0.06.
constexpr double JumpSize = 0.08;         // A change in one frame that no fade makes.
constexpr double FallBack = 0.04;         // What a picture that stays may lose as the next one settles over it,
constexpr double FallBackShare = 1 / 3.;  // or this share of what it gained, when that is more.
constexpr int DarkAgainFrames = 15;       // Half a second.
// Every fourth pixel each way, over the whole screen: a thin bright edge, such as a curtain door's, then counts by its
// area and not by whether it crosses a sample.
constexpr int SampleStep = 4;
constexpr int SampleColumns = static_cast<int>(ScreenSize.x) / SampleStep;
constexpr int SampleRows = static_cast<int>(ScreenSize.y) / SampleStep;

double MeanBrightness(const OffscreenTarget& target) {
  double sum = 0;
  for (int row = 0; row < SampleRows; ++row) {
    for (int column = 0; column < SampleColumns; ++column) {
      const Color color = target.ColorAt({(static_cast<float>(column) + 0.5f) * SampleStep - ScreenSize.x / 2,
                                          ScreenSize.y / 2 - (static_cast<float>(row) + 0.5f) * SampleStep});
      sum += 0.2126 * color.r + 0.7152 * color.g + 0.0722 * color.b;
    }
  }
  return sum / (SampleColumns * SampleRows);
}

// A jump in brightness from one frame to the next, and where it went.
struct Jump {
  int Frame = -1;  // None when negative.
  double From = 0;
  double To = 0;
};

class FlashWatch {
 public:
  void Note(double brightness) {
    ++frame;
    for (Jump* jump : {&up, &down}) {
      if (frame - jump->Frame > DarkAgainFrames) jump->Frame = -1;
    }
    if (up.Frame >= 0) {
      Require(brightness >= up.To - std::max(FallBack, (up.To - up.From) * FallBackShare),
              Format("the screen flashed: frame {0} jumped from brightness {1:f2} to {2:f2}, and frame {3} is back "
                     "at {4:f2}",
                     up.Frame, up.From, up.To, frame, brightness));
    }
    // A page that fades in after a cut to black rises by steps; the picture that was there, shown again, at once.
    if (down.Frame >= 0) {
      Require(brightness - last <= JumpSize || brightness < down.From - FallBack,
              Format("the screen went dark for a moment: frame {0} fell from brightness {1:f2} to {2:f2}, and frame "
                     "{3} is back at {4:f2}",
                     down.Frame, down.From, down.To, frame, brightness));
    }
    if (frame > 0 && brightness - last > JumpSize) up = {frame, last, brightness};
    if (frame > 0 && last - brightness > JumpSize) down = {frame, last, brightness};
    last = brightness;
  }

 private:
  int frame = -1;
  double last = 0;
  Jump up;
  Jump down;
};

}  // namespace

PILOT_COMMAND(NoFlash, "no-flash") {
  const Command body = command.Tail(0);
  OffscreenTarget target;
  FlashWatch watch;
  const auto note = [&] {
    target.Draw(BuildDrawList());
    watch.Note(MeanBrightness(target));
  };
  note();
  pilot.FrameChecks.emplace_back(note);
  struct Unhook {
    Pilot& pilot;
    ~Unhook() { pilot.FrameChecks.pop_back(); }
  } unhook{pilot};
  pilot.Run(body);
}

}  // namespace Vantle::Piloting
