// The cells through which two footprints face each other.
#pragma once

#include <optional>
#include <vector>

#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/size.h"

namespace Vantle {

struct PuzzleBoardNearPoint {
  void Calculate(PuzzleBoardPoint position, Size size, PuzzleBoardPoint targetPosition, Size targetSize);
  // Does nothing when either is null.
  void Calculate(const CharacterPtr& character, const CharacterPtr& target);

  // The mover's nearest cell; for a large mover also the one beside it and the one above or below it.
  std::vector<PuzzleBoardPoint> Positions;
  std::optional<PuzzleBoardPoint> TargetPosition;
};

}  // namespace Vantle
