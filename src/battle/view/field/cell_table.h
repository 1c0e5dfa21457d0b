// The board's cells as views need them: in the row-major order of the layouts, as sizes, and as a table.
#pragma once

#include <array>

#include "base/ref.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/puzzle_constant.h"
#include "engine/math/vector.h"

namespace Vantle {

inline constexpr size_t BoardCellCount = size_t{PuzzleConstant::MaxX} * PuzzleConstant::MaxY;

constexpr PuzzleBoardPoint CellOfIndex(size_t index) {
  return {static_cast<int>(index) % PuzzleConstant::MaxX + 1, static_cast<int>(index) / PuzzleConstant::MaxX + 1};
}

// What so many cells cover on the screen, with the gaps between them.
inline Vec2 FootprintSize(Size cells) {
  using Board = PuzzleConstant;
  return {static_cast<float>(cells.Width * Board::BlockWidth + (cells.Width - 1) * Board::BlockHorizontalSpace),
          static_cast<float>(cells.Height * Board::BlockHeight + (cells.Height - 1) * Board::BlockVerticalSpace)};
}

template <class View>
class CellTable {
 public:
  // Empty for a cell off the board.
  Ref<View> At(PuzzleBoardPoint cell) const { return Holds(cell) ? views[IndexOf(cell)] : nullptr; }
  void Put(PuzzleBoardPoint cell, const Ref<View>& view) {
    if (Holds(cell)) views[IndexOf(cell)] = view;
  }
  void Clear() { views.fill(nullptr); }

 private:
  static bool Holds(PuzzleBoardPoint cell) {
    return cell.X >= PuzzleConstant::MinX && cell.X <= PuzzleConstant::MaxX && cell.Y >= PuzzleConstant::MinY &&
           cell.Y <= PuzzleConstant::MaxY;
  }
  static size_t IndexOf(PuzzleBoardPoint cell) {
    const int index = (cell.Y - 1) * PuzzleConstant::MaxX + cell.X - 1;
    return static_cast<size_t>(index);
  }

  std::array<Ref<View>, BoardCellCount> views;
};

}  // namespace Vantle
