// `no-flash COMMAND...`: runs the command, drawing every frame it takes, and fails when the screen flashes: a frame
// that jumps brighter than the one before it, only to grow dark again soon after, or a dark frame between two bright
// ones. A fade or a page that comes in changes by steps and stays; a picture shown for a moment by mistake between
// two dark frames does not, nor does black shown for a moment in the middle of a picture.

#include "base/format.h"
#include "base/require.h"
#include "engine/draw/offscreen_target.h"
#include "engine/widgets/painter.h"
#include "pilot/pilot.h"

namespace Vantle::Piloting {
namespace {

// On a scale from black 0 to white 1, the screen's mean brightness. A fade at 30 frames a second moves it by a few
// hundredths a frame; the title shown again for a frame after its fade to black jumped by 0.2 and fell back by 0.07.
constexpr double JumpSize = 0.08;    // A change in one frame that no fade makes.
constexpr double FallBack = 0.04;    // What a picture that stays may lose as the next one settles over it.
constexpr int DarkAgainFrames = 15;  // Half a second.
constexpr int SampleColumns = 18;
constexpr int SampleRows = 32;

double MeanBrightness(const OffscreenTarget& target) {
  double sum = 0;
  for (int row = 0; row < SampleRows; ++row) {
    for (int column = 0; column < SampleColumns; ++column) {
      const Color color = target.ColorAt({(static_cast<float>(column) + 0.5f) * ScreenSize.x / SampleColumns,
                                          (static_cast<float>(row) + 0.5f) * ScreenSize.y / SampleRows});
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
      Require(brightness >= up.To - FallBack,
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
