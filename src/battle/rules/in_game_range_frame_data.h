// The range that a skill or gimmick reached, for the view to frame on the board.
#pragma once

#include <utility>

#include "core/board/puzzle_board_point.h"
#include "core/enums/shared_enums.h"
#include "domain/shared/attack_range.h"

namespace Vantle {

struct InGameRangeFrameData {
  InGameRangeFrameData() = default;
  InGameRangeFrameData(AttackRange range, PuzzleBoardPoint position, Vantle::Attribute attribute)
      : Range(std::move(range)), Position(position), Attribute(attribute) {}

  AttackRange Range;
  PuzzleBoardPoint Position;  // The cell that the range's areas are relative to.
  Vantle::Attribute Attribute = Vantle::Attribute::None;
};

}  // namespace Vantle
