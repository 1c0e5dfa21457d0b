#pragma once

#include <optional>
#include <vector>

#include "base/fields.h"
#include "core/board/size.h"

namespace Vantle {

// A board cell: X is the column from the left and Y the row from the top, both from 1. It may lie off the board.
struct PuzzleBoardPoint {
  int X = 0;
  int Y = 0;
  VANTLE_FIELDS(X, Y)

  constexpr PuzzleBoardPoint() = default;
  constexpr PuzzleBoardPoint(int x, int y) : X(x), Y(y) {}

  bool operator==(const PuzzleBoardPoint&) const = default;

  void Set(int x, int y) { *this = {x, y}; }
  PuzzleBoardPoint Clone() const { return *this; }

  bool Equals(PuzzleBoardPoint target) const { return *this == target; }
  bool Equals(int x, int y) const { return X == x && Y == y; }
  bool Contains(PuzzleBoardPoint point) const { return Equals(point); }
  bool Contains(int x, int y) const { return Equals(x, y); }

  // Whether this cell is one of `points`.
  bool Contains(const std::vector<PuzzleBoardPoint>& points) const;
  bool Contains(const std::optional<std::vector<PuzzleBoardPoint>>& points) const;

  // Whether this cell, moved by the offsets, lies in the footprint of `size` whose top-left cell is `point`.
  bool Contains(PuzzleBoardPoint point, Size size, int offsetX = 0, int offsetY = 0) const;

  // Whether a footprint of `selfSize` anchored here shares a cell with the footprint of `size` at `point`.
  bool Contains(Size selfSize, PuzzleBoardPoint point, Size size) const;

  // In a straight line, in cells.
  double Distance(PuzzleBoardPoint target) const;
};

}  // namespace Vantle
