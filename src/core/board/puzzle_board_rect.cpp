/*
 * Tests cells and footprints against a rectangle, lists its cells and moves relative rectangles
 * onto the board. The far edges X + Width and Y + Height lie just outside it.
 */
#include "core/board/puzzle_board_rect.h"

namespace Vantle {

bool PuzzleBoardRect::Contains(PuzzleBoardPoint point) const {
  return X <= point.X && point.X < X + Width && Y <= point.Y && point.Y < Y + Height;
}

bool PuzzleBoardRect::Contains(PuzzleBoardPoint point, Size size) const {
  // With X = 3 and Width = 2, a footprint at column 5 fails 5 < 5 and does not overlap.
  return point.X < X + Width && X < point.X + size.Width && point.Y < Y + Height && Y < point.Y + size.Height;
}

std::vector<PuzzleBoardPoint> PuzzleBoardRect::GetPoints() const {
  std::vector<PuzzleBoardPoint> points;
  // A width or height of 0 or less gives an empty list.
  for (int y = Y; y < Y + Height; ++y) {
    for (int x = X; x < X + Width; ++x) points.emplace_back(x, y);
  }
  return points;
}

std::vector<PuzzleBoardRect> PuzzleBoardRect::CreateRects(PuzzleBoardPoint point,
                                                          const std::vector<PuzzleBoardRect>& rects) {
  std::vector<PuzzleBoardRect> moved;
  moved.reserve(rects.size());
  // Relative (0, 0) is the point itself: around (4, 5), a 3 by 3 rectangle at (-1, -1) moves to
  // (3, 4).
  for (const auto& rect : rects) moved.emplace_back(point.X + rect.X, point.Y + rect.Y, rect.Width, rect.Height);
  return moved;
}

}  // namespace Vantle
