// `no-flash COMMAND...`: runs the command, drawing every frame it takes, and fails when the screen flashes: a frame
// that jumps brighter than the one before it, only to grow dark again soon after. A fade or a page that comes in
// brightens by steps and stays; a picture shown for a moment by mistake between two dark frames does not.

#include "base/format.h"
#include "base/require.h"
#include "engine/draw/offscreen_target.h"
#include "engine/widgets/painter.h"
#include "pilot/pilot.h"

namespace Vantle::Piloting {
namespace {

// On a scale from black 0 to white 1, the screen's mean brightness. A fade at 30 frames a second moves it by a few
// hundredths a frame; the title shown again for a frame after its fade to black jumped by 0.2 and fell back by 0.07.
constexpr double Jump = 0.08;        // A rise in one frame that no fade makes.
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

class FlashWatch {
 public:
  void Note(double brightness) {
    ++frame;
    if (frame - jumpFrame > DarkAgainFrames) jumpFrame = -1;
    if (jumpFrame >= 0) {
      Require(brightness >= jumpedTo - FallBack,
              Format("the screen flashed: frame {0} jumped from brightness {1:f2} to {2:f2}, and frame {3} is back "
                     "at {4:f2}",
                     jumpFrame, jumpedFrom, jumpedTo, frame, brightness));
    }
    if (frame > 0 && brightness - last > Jump) {
      jumpFrame = frame;
      jumpedFrom = last;
      jumpedTo = brightness;
    }
    last = brightness;
  }

 private:
  int frame = -1;
  double last = 0;
  int jumpFrame = -1;
  double jumpedFrom = 0;
  double jumpedTo = 0;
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
