// The board's extent, and a table with one entry for each of its cells.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "base/require.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/puzzle_board_rect.h"
#include "core/board/puzzle_constant.h"
#include "core/board/size.h"

namespace Vantle {

constexpr int BoardColumns = PuzzleConstant::MaxX;
constexpr int BoardRows = PuzzleConstant::MaxY;

// Column 1 is on the left and row 1 at the top.
inline bool IsOnBoard(PuzzleBoardPoint cell) {
  return cell.X >= 1 && cell.X <= BoardColumns && cell.Y >= 1 && cell.Y <= BoardRows;
}

// A large piece needs room for its whole footprint, not only for its top-left cell.
inline bool FitsOnBoard(PuzzleBoardPoint anchor, Size size) {
  return IsOnBoard(anchor) && IsOnBoard({anchor.X + size.Width - 1, anchor.Y + size.Height - 1});
}

template <class T>
class BoardGrid {
 public:
  BoardGrid() = default;
  explicit BoardGrid(const T& value) { cells.fill(value); }

  T& operator[](PuzzleBoardPoint cell) { return cells[IndexOf(cell)]; }
  const T& operator[](PuzzleBoardPoint cell) const { return cells[IndexOf(cell)]; }

 private:
  static std::size_t IndexOf(PuzzleBoardPoint cell) {
    Require(IsOnBoard(cell), "cell is outside the board.");
    return static_cast<std::size_t>((cell.Y - 1) * BoardColumns + cell.X - 1);
  }

  std::array<T, std::size_t{BoardColumns} * BoardRows> cells{};
};

// Every cell of the board, row by row.
inline std::vector<PuzzleBoardPoint> AllBoardCells() {
  return PuzzleBoardRect(1, 1, BoardColumns, BoardRows).GetPoints();
}

}  // namespace Vantle
