/*
 * Checks the arithmetic of the puzzle board: which footprints overlap, where cells are drawn, and
 * which direction leads from one cell to another. Rows grow downward while the drawn y falls, so
 * the direction tests run the same cases through cells and through drawn positions to keep the two
 * conventions in step.
 */
#include <gtest/gtest.h>

#include "core/board/field_direction.h"
#include "core/board/puzzle_board_rect.h"
#include "core/board/puzzle_utility.h"

namespace Vantle {
namespace {

using Point = PuzzleBoardPoint;

// The fixed footprint covers columns 3 and 4 of rows 3 and 4. A 2 by 2 piece at (2, 2) reaches (3,
// 3) and overlaps; one at (1, 3) ends at column 2 and merely touches.
TEST(BoardGeometry, FootprintsOverlapOnlyWhenTheyShareACell) {
  const struct {
    Point anchor;
    Size size;
    bool overlaps;
  } cases[] = {{{3, 3}, {1, 1}, true}, {{4, 4}, {1, 1}, true},  {{5, 3}, {1, 1}, false}, {{3, 5}, {1, 1}, false},
               {{2, 2}, {2, 2}, true}, {{1, 3}, {2, 2}, false}, {{3, 1}, {2, 2}, false}, {{2, 2}, {1, 1}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.anchor.X << "," << c.anchor.Y);
    EXPECT_EQ(PuzzleBoardRect(3, 3, 2, 2).Contains(c.anchor, c.size), c.overlaps);
    EXPECT_EQ(c.anchor.Contains(c.size, {3, 3}, {2, 2}), c.overlaps);
  }
  // A size with no width covers no cell, so it overlaps nothing even with its anchor inside the
  // other footprint.
  EXPECT_FALSE(Point(3, 3).Contains(Size(0, 1), {3, 3}, {2, 2}));
}

TEST(BoardGeometry, RectanglesMoveToACharacterAndListTheirCellsRowByRow) {
  // The offset (0, -1) added to (4, 8) puts the first corner at (4, 7). A negative width yields no
  // cells rather than an error.
  const auto rects = PuzzleBoardRect::CreateRects({4, 8}, {{0, -1, 2, 2}, {0, 0, -1, 3}});
  EXPECT_EQ(rects[0].GetPoints(), (std::vector<Point>{{4, 7}, {5, 7}, {4, 8}, {5, 8}}));
  EXPECT_TRUE(rects[1].GetPoints().empty());
  EXPECT_EQ(Point(1, 1).Distance({4, 5}), 5.0);
}

TEST(PuzzleUtility, ClampsColumnsButNotRowsAndCentresLargePieces) {
  // Cells are 95 apart. Column 7 is drawn at 570, which is 6 * 95, so it was clamped to 6; row 9
  // gives 95 - 9 * 95 = -760, unclamped.
  EXPECT_EQ(PuzzleUtility::PointToVector3({Point(0, 0), Point(7, 9)}), (std::vector<Vec3>{{0, 95}, {570, -760}}));
  EXPECT_EQ(PuzzleUtility::PointToVector3({3, 2}, {2, 2}, 0.5f, 1), Vec3(237.5f, -141));
  EXPECT_EQ(PuzzleUtility::ColumnToX(3, 3), 285);
}

TEST(FieldDirectionUtil, CellsAndDrawnPositionsAgreeOnEveryDirection) {
  using enum FieldDirection;
  // Only the signs of the differences count: (5, 1) is one column right and four rows up, yet
  // still UpRight. Models and field objects have separate yaws, such as 125 and 90 for Right.
  const struct {
    Point to;
    FieldDirection direction;
    float modelYaw, objectYaw;
  } cases[] = {
      {{4, 5}, None, 0, 0},          {{4, 1}, Up, 0, 0},       {{5, 1}, UpRight, 45, 45},    {{7, 5}, Right, 125, 90},
      {{7, 6}, DownRight, 135, 135}, {{4, 9}, Down, 180, 180}, {{1, 6}, DownLeft, 225, 225}, {{3, 5}, Left, 245, 270},
      {{1, 4}, UpLeft, 325, 315}};
  const Point from(4, 5);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    EXPECT_EQ(FieldDirectionUtil::GetDirection(from, c.to), c.direction);
    EXPECT_EQ(
        FieldDirectionUtil::GetDirection(PuzzleUtility::PointToVector3(from), PuzzleUtility::PointToVector3(c.to)),
        c.direction);
    EXPECT_EQ(FieldDirectionUtil::GetReverseDirection(c.direction), FieldDirectionUtil::GetDirection(c.to, from));
    EXPECT_EQ(FieldDirectionUtil::GetRotation(from, c.to).y, c.modelYaw);
    EXPECT_EQ(FieldDirectionUtil::GetFieldObjectRotation(c.direction).y, c.objectYaw);
  }
  EXPECT_EQ(FieldDirectionUtil::GetReverseDirection(static_cast<FieldDirection>(9)), None);
}

}  // namespace
}  // namespace Vantle
