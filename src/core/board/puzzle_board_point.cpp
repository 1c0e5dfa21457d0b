/*
 * Tests a cell against lists and footprints, and measures distances. The footprint overlap is
 * built on the single-cell test, trying each of its own cells as an offset.
 */
#include "core/board/puzzle_board_point.h"

#include <algorithm>
#include <cmath>

namespace Vantle {

bool PuzzleBoardPoint::Contains(const std::vector<PuzzleBoardPoint>& points) const {
  return std::find(points.begin(), points.end(), *this) != points.end();
}

bool PuzzleBoardPoint::Contains(const std::optional<std::vector<PuzzleBoardPoint>>& points) const {
  // No list counts as an empty one.
  return points && Contains(*points);
}

bool PuzzleBoardPoint::Contains(PuzzleBoardPoint point, Size size, int offsetX, int offsetY) const {
  const int x = X + offsetX;
  const int y = Y + offsetY;
  // The far edges are exclusive: width 2 at column 3 covers columns 3 and 4, not 5.
  return point.X <= x && x < point.X + size.Width && point.Y <= y && y < point.Y + size.Height;
}

bool PuzzleBoardPoint::Contains(Size selfSize, PuzzleBoardPoint point, Size size) const {
  // A selfSize without width or height has no cells, so the answer is false.
  for (int row = 0; row < selfSize.Height; ++row) {
    for (int column = 0; column < selfSize.Width; ++column) {
      if (Contains(point, size, column, row)) return true;
    }
  }
  return false;
}

double PuzzleBoardPoint::Distance(PuzzleBoardPoint target) const {
  const double dx = target.X - X;
  const double dy = target.Y - Y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace Vantle
