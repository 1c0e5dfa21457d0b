#pragma once

#include <vector>

#include "core/board/puzzle_board_point.h"
#include "core/board/size.h"
#include "engine/math/vector.h"

namespace Vantle {

// Where board cells lie on the drawn board: the first cell is the origin, and y grows upward.
// Given a size, the place is the middle of the footprint that is anchored at the cell.
struct PuzzleUtility {
  // Columns left of the board count as the first.
  static int ColumnToX(int columnNum, int sizeWidth = 1);
  // Rows above the board are real places: new blocks fall from there.
  static int RowToY(int rowNum, int sizeHeight = 1);

  static Vec3 PointToVector3(PuzzleBoardPoint point, float offsetX = 0, float offsetY = 0);
  static Vec3 PointToVector3(PuzzleBoardPoint point, Size size, float offsetX, float offsetY);
  static std::vector<Vec3> PointToVector3(const std::vector<PuzzleBoardPoint>& path);
};

}  // namespace Vantle
