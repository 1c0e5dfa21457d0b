// `settle`: waits until the screen has come to rest, by what the renderer would draw again.
#include <vector>

#include "base/format.h"
#include "base/require.h"
#include "engine/draw/offscreen_target.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/particles.h"
#include "pilot/pilot.h"

namespace Vantle::Piloting {
namespace {

constexpr int CellPixels = 40;
// Frames in a row that draw nothing new. An ease that ends slowly moves by less than a pixel for a few frames and
// then by one more.
constexpr int QuietFrames = 9;
// A place that has kept changing for this long moves for ever (a loop, a ticker, a blink), as no motion of a page
// lasts so long; the screen is at rest when only such places change.
constexpr int EndlessFrames = 45;
// A place whose changes pause for less than this is still in the same motion: a blink holds for a while, a slow
// turn is shown a few times a second.
constexpr int PauseFrames = 30;
constexpr float DefaultCapSeconds = 10;

// Where the screen changes, in cells of the stage, and since when each cell has changed without a long pause.
class Stillness {
 public:
  Stillness() : columns(Cells(ScreenSize.x)), cells(static_cast<size_t>(columns * Cells(ScreenSize.y))) {}

  // Notes the frame's damage; true when it touched only places that move for ever.
  bool IsAtRest(int frame, const DamageRegion& damage) {
    bool atRest = true;
    for (const PixelRect& rect : damage.Rects()) {
      for (int row = rect.y / CellPixels; row * CellPixels < rect.Bottom(); ++row) {
        for (int column = rect.x / CellPixels; column * CellPixels < rect.Right(); ++column) {
          Cell& cell = cells.at(static_cast<size_t>(row * columns + column));
          if (frame - cell.lastChanged > PauseFrames) cell.changingSince = frame;
          cell.lastChanged = frame;
          cell.isEndless = cell.isEndless || frame - cell.changingSince >= EndlessFrames;
          atRest = atRest && cell.isEndless;
        }
      }
    }
    return atRest;
  }

 private:
  struct Cell {
    int changingSince = 0;
    int lastChanged = -PauseFrames - 1;
    bool isEndless = false;  // For the rest of the wait, once found.
  };

  static int Cells(float pixels) { return (static_cast<int>(pixels) + CellPixels - 1) / CellPixels; }

  int columns;
  std::vector<Cell> cells;
};

std::string Describe(const DamageRegion& damage) {
  std::string text;
  for (const PixelRect& rect : damage.Rects()) {
    text += Format(" {0}x{1} at {2},{3}", rect.width, rect.height, rect.x, rect.y);
  }
  return text;
}

}  // namespace

// settle [SECONDS]: fails when the screen is still changing after so many game seconds, as an endless wait would
// otherwise pass for rest.
PILOT_COMMAND(Settle, "settle") {
  const float cap = command.NumberOr(0, DefaultCapSeconds);
  // Sparks and petals fly about for ever, at new places.
  const auto isParticles = [](const Graphic& graphic) {
    return dynamic_cast<const ParticleSystem*>(&graphic) != nullptr;
  };
  OffscreenTarget picture;
  Stillness stillness;
  const DamageRegion& damage = picture.Damage();  // The same region after every comparison.
  picture.Compare(BuildDrawList(isParticles));
  stillness.IsAtRest(0, damage);
  for (int frame = 1, quiet = 0; quiet < QuietFrames; ++frame) {
    Require(static_cast<float>(frame) * Pilot::FrameSeconds <= cap, "the screen did not settle:" + Describe(damage));
    pilot.Step();
    picture.Compare(BuildDrawList(isParticles));
    quiet = stillness.IsAtRest(frame, damage) ? quiet + 1 : 0;
  }
}

}  // namespace Vantle::Piloting
