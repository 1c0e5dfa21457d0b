// `settle`: waits until the screen has come to rest, by what is drawn from one frame to the next.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/format.h"
#include "base/require.h"
#include "engine/draw/damage.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/particles.h"
#include "pilot/pilot.h"

namespace Vantle::Piloting {
namespace {

constexpr int CellPixels = 40;
// Frames in a row in which nothing moves. Motion is read from what is drawn, to the fraction of a pixel, so that a
// slow stretch of a motion, which moves by less than a pixel for a few frames, is no rest.
constexpr int QuietFrames = 9;
// How far ahead in the list the same command is looked for, past commands that appeared.
constexpr size_t MatchWindow = 64;
// A place that has kept changing for this long moves for ever (a loop, a ticker, a blink), as no motion of a page
// lasts so long; the screen is at rest when only such places change.
constexpr int EndlessFrames = 45;
// A change over more of the screen than this (a fade, a page or a banner coming in, a board filling) is taken for an
// endless one only after far longer, as such motions may follow each other for a while; and what moves in a smaller
// place after it starts a run of its own.
constexpr float LargeShare = 0.5f;
constexpr int LargeEndlessFrames = 120;
// A place whose changes pause for less than this is still in the same motion: a blink holds for a while, a slow
// turn is shown a few times a second.
constexpr int PauseFrames = 30;
constexpr float DefaultCapSeconds = 10;

// Where the screen changes, in cells of the stage, and since when each cell has changed without a long pause.
class Stillness {
 public:
  Stillness() : columns(Cells(ScreenSize.x)), rows(Cells(ScreenSize.y)), cells(static_cast<size_t>(columns * rows)) {}

  // Notes where the frame changed; true when it changed only places that move for ever.
  bool IsAtRest(int frame, const DamageRegion& changes) {
    bool atRest = true;
    for (const PixelRect& rect : changes.Rects()) {
      const PixelRect within = rect.Intersection({0, 0, columns * CellPixels, rows * CellPixels});
      const bool isLarge = static_cast<float>(within.Area()) > LargeShare * ScreenSize.x * ScreenSize.y;
      for (int row = within.y / CellPixels; row * CellPixels < within.Bottom(); ++row) {
        for (int column = within.x / CellPixels; column * CellPixels < within.Right(); ++column) {
          Cell& cell = cells.at(static_cast<size_t>(row * columns + column));
          if (frame - cell.lastChanged > PauseFrames) cell.changingSince = frame;
          cell.lastChanged = frame;
          if (isLarge) cell.lastLarge = frame;
          const int runFrames =
              isLarge ? frame - cell.changingSince : frame - std::max(cell.changingSince, cell.lastLarge);
          cell.isEndless = cell.isEndless || runFrames >= (isLarge ? LargeEndlessFrames : EndlessFrames);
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
    int lastLarge = -LargeEndlessFrames;
    bool isEndless = false;  // For the rest of the wait, once found.
  };

  static int Cells(float pixels) { return (static_cast<int>(pixels) + CellPixels - 1) / CellPixels; }

  int columns;
  int rows;
  std::vector<Cell> cells;
};

// Where a command draws, in pixels of the stage from its top left, with a pixel to spare for outlines and smoothing.
PixelRect PixelBounds(const DrawCommand& command) {
  Rect area;
  if (const auto* sprite = std::get_if<SpriteShape>(&command.Shape)) {
    area = sprite->Area;
  } else {
    const auto& text = std::get<TextShape>(command.Shape);
    const float outline = text.OutlineWidth;
    area = Rect::FromCorners({text.TopLeft.x - outline, text.TopLeft.y - text.Block->Height - outline},
                             {text.TopLeft.x + text.Block->Width + outline, text.TopLeft.y + outline});
  }
  Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Vec2 corner : {area.Min(), area.Max(), Vec2{area.x, area.Max().y}, Vec2{area.Max().x, area.y}}) {
    const Vec2 point = command.Transform.Apply(corner);
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  const Rect shown = Rect::FromCorners(low, high).Intersection(command.Clip);
  if (shown.IsEmpty()) return {};
  const int left = static_cast<int>(std::floor(shown.x + ScreenSize.x / 2)) - 1;
  const int top = static_cast<int>(std::floor(ScreenSize.y / 2 - shown.Max().y)) - 1;
  return {left, top, static_cast<int>(std::ceil(shown.width)) + 3, static_cast<int>(std::ceil(shown.height)) + 3};
}

// Where the list differs from the one before: a few rectangles around the commands that moved, changed, came or
// went, so that many small pieces of one motion (a board's blocks fading in) make one large place. The commands are
// matched in order, as a command that came shifts those after it.
DamageRegion Motion(const DrawList& before, const DrawList& now) {
  DamageRegion changes;
  std::vector<bool> matched(before.size());
  size_t next = 0;
  for (const DrawCommand& command : now) {
    const size_t end = std::min(before.size(), next + MatchWindow);
    size_t at = next;
    while (at < end && !(before[at] == command)) ++at;
    if (at < end) {
      matched[at] = true;
      next = at + 1;
    } else {
      changes.Add(PixelBounds(command));
    }
  }
  for (size_t i = 0; i < before.size(); ++i) {
    if (!matched[i]) changes.Add(PixelBounds(before[i]));
  }
  return changes;
}

std::string Describe(const DamageRegion& changes) {
  std::string text;
  for (const PixelRect& rect : changes.Rects()) {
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
  // The first list is only what the frames after it are compared with: it changes nothing.
  Stillness stillness;
  DrawList shown = BuildDrawList(isParticles);
  DamageRegion changes;
  for (int frame = 1, quiet = 0; quiet < QuietFrames; ++frame) {
    Require(static_cast<float>(frame) * Pilot::FrameSeconds <= cap, "the screen did not settle:" + Describe(changes));
    pilot.Step();
    DrawList list = BuildDrawList(isParticles);
    changes = Motion(shown, list);
    shown = std::move(list);
    quiet = stillness.IsAtRest(frame, changes) ? quiet + 1 : 0;
  }
}

}  // namespace Vantle::Piloting
