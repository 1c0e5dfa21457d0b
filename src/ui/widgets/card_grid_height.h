// The height that a grid of icons in rows of five gives its content: the member lists and books, and the equipment.
#pragma once

namespace Vantle {

// Whole rows and the gaps between them; no cell, no height.
float CardGridHeight(int cellCount, float rowHeight, float spacing);

}  // namespace Vantle
