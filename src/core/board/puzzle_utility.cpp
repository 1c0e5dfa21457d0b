/*
 * Turns columns and rows into drawn positions, from a fixed pitch of block plus gap and a shift to
 * the footprint's middle. The Vec3 overloads all end in ColumnToX and RowToY.
 */
#include "core/board/puzzle_utility.h"

#include <algorithm>

#include "core/board/puzzle_constant.h"

namespace Vantle {
namespace {

constexpr int ColumnPitch = PuzzleConstant::BlockWidth + PuzzleConstant::BlockHorizontalSpace;
constexpr int RowPitch = PuzzleConstant::BlockHeight + PuzzleConstant::BlockVerticalSpace;

// Two cells at pitch 95 shift by 47, as the half is cut off; three shift by 95. A size of 0 counts
// as 1.
int OffsetToMiddle(int cells, int pitch) { return std::max(cells - 1, 0) * pitch / 2; }

}  // namespace

int PuzzleUtility::ColumnToX(int columnNum, int sizeWidth) {
  // Column 4 lies at 3 * 95 = 285; column 0 is held at 0.
  return std::max(columnNum - 1, 0) * ColumnPitch + OffsetToMiddle(sizeWidth, ColumnPitch);
}

int PuzzleUtility::RowToY(int rowNum, int sizeHeight) {
  // Row 3 lies at -190 and row 0 at 95. The shift is subtracted because a footprint extends
  // downward from its anchor.
  return (1 - rowNum) * RowPitch - OffsetToMiddle(sizeHeight, RowPitch);
}

Vec3 PuzzleUtility::PointToVector3(PuzzleBoardPoint point, float offsetX, float offsetY) {
  return PointToVector3(point, Size(1, 1), offsetX, offsetY);
}

Vec3 PuzzleUtility::PointToVector3(PuzzleBoardPoint point, Size size, float offsetX, float offsetY) {
  return {static_cast<float>(ColumnToX(point.X, size.Width)) + offsetX,
          static_cast<float>(RowToY(point.Y, size.Height)) + offsetY};
}

std::vector<Vec3> PuzzleUtility::PointToVector3(const std::vector<PuzzleBoardPoint>& path) {
  std::vector<Vec3> positions;
  positions.reserve(path.size());
  for (const auto& point : path) positions.push_back(PointToVector3(point));
  return positions;
}

}  // namespace Vantle
