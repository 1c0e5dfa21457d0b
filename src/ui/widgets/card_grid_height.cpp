/*
 * Works out a grid's height by rounding the cells up to whole rows of five.
 */
#include "ui/widgets/card_grid_height.h"

#include <algorithm>

namespace Vantle {

float CardGridHeight(int cellCount, float rowHeight, float spacing) {
  constexpr int Columns = 5;
  // Adding 4 before dividing rounds up: 11 cells give 15 / 5 = 3 rows and 2 gaps. For 0 cells, 4 /
  // 5 is 0 rows, and max keeps the gaps from becoming -1.
  const int rows = (cellCount + Columns - 1) / Columns;
  return static_cast<float>(rows) * rowHeight + static_cast<float>(std::max(rows - 1, 0)) * spacing;
}

}  // namespace Vantle
