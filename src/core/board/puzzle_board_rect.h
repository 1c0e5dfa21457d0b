#pragma once

#include <vector>

#include "base/fields.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/size.h"

namespace Vantle {

// A rectangle of board cells whose top-left cell is (X, Y). It may lie off the board.
struct PuzzleBoardRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  VANTLE_FIELDS(X, Y, Width, Height)

  constexpr PuzzleBoardRect() = default;
  constexpr PuzzleBoardRect(int x, int y, int width, int height) : X(x), Y(y), Width(width), Height(height) {}

  bool operator==(const PuzzleBoardRect&) const = default;

  void Reset(int x, int y, int width, int height) { *this = {x, y, width, height}; }

  bool Contains(PuzzleBoardPoint point) const;

  // Whether the footprint of `size` at `point` overlaps this rectangle. Touching edges do not count.
  bool Contains(PuzzleBoardPoint point, Size size) const;

  // The covered cells, row by row from the top.
  std::vector<PuzzleBoardPoint> GetPoints() const;

  // Turns rectangles that are relative to a character into board cells around `point`.
  static std::vector<PuzzleBoardRect> CreateRects(PuzzleBoardPoint point, const std::vector<PuzzleBoardRect>& rects);
};

}  // namespace Vantle
