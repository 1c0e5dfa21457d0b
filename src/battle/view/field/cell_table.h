// One view for each cell of the board, and the row-major order in which layouts list such views.
#pragma once

#include <array>

#include "base/ref.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/puzzle_constant.h"

namespace Vantle {

inline constexpr size_t BoardCellCount = size_t{PuzzleConstant::MaxX} * PuzzleConstant::MaxY;

constexpr PuzzleBoardPoint CellOfIndex(size_t index) {
  return {static_cast<int>(index) % PuzzleConstant::MaxX + 1, static_cast<int>(index) / PuzzleConstant::MaxX + 1};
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
