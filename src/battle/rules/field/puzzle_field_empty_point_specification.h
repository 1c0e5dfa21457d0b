// Where a character that is about to move has room to stand.
#pragma once

#include <vector>

#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/puzzle_board_rect.h"

namespace Vantle {

class PuzzleFieldEmptyPointSpecification {
 public:
  // Whether its footprint at `anchor` is on the board and clear of other characters, buildings and barricades.
  bool HasRoom(const InGameCharacterData& character, const PuzzleField& field, PuzzleBoardPoint anchor) const;

  // The top-left cells inside `rects`, other than its own, where it has room. Only the player may cover an item.
  std::vector<PuzzleBoardPoint> GetEmptyPoints(const CharacterPtr& targetCharacter, const FieldPtr& puzzleField,
                                               const std::vector<PuzzleBoardRect>& rects) const;
};

}  // namespace Vantle
