// Overlap tests for anything on the field that has a Position and a Size.
#pragma once

#include <algorithm>

#include "core/board/puzzle_board_point.h"
#include "core/board/size.h"

namespace Vantle {

// Whether a footprint of `size` at `anchor` shares a cell with any of the pieces.
template <class Pieces>
bool OverlapsAny(const Pieces& pieces, PuzzleBoardPoint anchor, Size size = {1, 1}) {
  return std::any_of(pieces.begin(), pieces.end(),
                     [&](const auto& piece) { return anchor.Contains(size, piece->Position, piece->Size); });
}

}  // namespace Vantle
