// Whether a barricade of the current field stands between an attacker and its target.
#pragma once

#include <utility>

#include "battle/rules/battle_types.h"
#include "core/board/field_direction.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/size.h"
#include "domain/shared/attack_range.h"

namespace Vantle {

class BarricadeBlockSpecification {
 public:
  explicit BarricadeBlockSpecification(FieldPtr field) : puzzleField(std::move(field)) {}

  // Only ranges made of straight lanes can be judged: not Self, Whole, Square, Diamond, Asterisk or FrontAll_2x2.
  static bool CanJudge(AttackRangeType type);

  // A target beyond the range's reach counts as blocked. Throws for a range that cannot be judged.
  bool Calculate(const AttackRange& attackRange, PuzzleBoardPoint position, FieldDirection direction,
                 PuzzleBoardPoint targetPosition, Size targetSize) const;

  // Whether the cell at that offset lies under a barricade that stops attacks.
  bool IsBlockedBarricades(PuzzleBoardPoint position, int offsetX, int offsetY) const;

 private:
  FieldPtr puzzleField;
};

}  // namespace Vantle
