/*
 * Works out content heights as rows of cells plus gaps plus padding; the two public heights differ
 * in how they count rows and gaps.
 */
#include "outgame/mission/grid_heights.h"

#include "base/require.h"
#include "engine/widgets/layout_group.h"

namespace Vantle {

namespace {

constexpr int MemberColumns = 5;

float RowsHeight(int rows, float gaps, const GridLayout& grid) {
  if (rows <= 0) return 0;
  return static_cast<float>(rows) * grid.CellSize.y + gaps * grid.Spacing.y + grid.Padding.Vertical();
}

}  // namespace

float MissionListContentHeight(int rows, const GridLayout& grid) {
  return RowsHeight(rows, rows >= 2 ? static_cast<float>(rows) : 0, grid);
}

float AreaDetailMemberGridHeight(int members, const GridLayout& grid) {
  // Adding columns minus one rounds the division up: 4 members give 9 / 5 = 1 row, 5 give 10 / 5 =
  // 2.
  const int rows = (members + 1 + MemberColumns - 1) / MemberColumns;
  return RowsHeight(rows, static_cast<float>(rows - 1), grid);
}

void HoldGridHeight(Node& content) {
  NotNull(content.GetComponent<GridLayout>(), "the list's grid")->AutoHeight = false;
}

}  // namespace Vantle
