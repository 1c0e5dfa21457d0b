#pragma once

// The cells that an attack, a skill or a gimmick reaches, relative to the one who acts.

#include <string>
#include <vector>

#include "base/fields.h"
#include "core/board/field_direction.h"
#include "core/board/puzzle_board_rect.h"
#include "domain/shared/attack_range_type.h"

namespace Vantle {

struct AttackRange {
  AttackRangeType Type = AttackRangeType::None;
  // Offsets from the actor's top-left cell, which may overlap. Empty for Whole, which callers test for first.
  std::vector<PuzzleBoardRect> Areas;
  VANTLE_FIELDS(Type, Areas)

  AttackRange() = default;
  AttackRange(AttackRangeType type, std::vector<PuzzleBoardRect> areas) : Type(type), Areas(std::move(areas)) {}
};

class AttackRangeFactory {
 public:
  using Areas = std::vector<PuzzleBoardRect>;

  // The direction matters only to the Front types. Throws for None and for a value that names no range.
  AttackRange Create(AttackRangeType type, FieldDirection direction) const;

  // A line over the actor's own cells and `range` cells beyond them; empty unless the direction is straight.
  Areas CreateFrontAreas(FieldDirection direction, int range) const;
  Areas CreateLargeFrontAreas(FieldDirection direction, int range) const;
};

}  // namespace Vantle
