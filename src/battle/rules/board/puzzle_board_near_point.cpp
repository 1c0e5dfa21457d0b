/*
 * Works out where two footprints on the board face each other. NearestCellOf clamps a point into a
 * footprint, and Calculate uses it once for each side.
 */
#include "battle/rules/board/puzzle_board_near_point.h"

#include <algorithm>

#include "battle/rules/characters/in_game_character_data.h"

namespace Vantle {
namespace {

PuzzleBoardPoint NearestCellOf(PuzzleBoardPoint anchor, Size size, PuzzleBoardPoint other) {
  return {std::max(anchor.X, std::min(other.X, anchor.X + size.Width - 1)),
          std::max(anchor.Y, std::min(other.Y, anchor.Y + size.Height - 1))};
}

}  // namespace

// Each side is measured against the other's top-left cell, not against its nearest one.
void PuzzleBoardNearPoint::Calculate(PuzzleBoardPoint position, Size size, PuzzleBoardPoint targetPosition,
                                     Size targetSize) {
  const PuzzleBoardPoint nearest = NearestCellOf(position, size, targetPosition);
  Positions = {nearest};
  // Steps back towards the anchor unless the cell is already in the first column, so the neighbour
  // stays inside the footprint; the next line does the same for rows. A 2x2 mover at (3, 3) with a
  // target at (6, 4) gets (4, 4), (3, 4) and (4, 3).
  if (size.Width >= 2) Positions.emplace_back(nearest.X > position.X ? nearest.X - 1 : nearest.X + 1, nearest.Y);
  if (size.Height >= 2) Positions.emplace_back(nearest.X, nearest.Y > position.Y ? nearest.Y - 1 : nearest.Y + 1);
  TargetPosition = NearestCellOf(targetPosition, targetSize, position);
}

void PuzzleBoardNearPoint::Calculate(const CharacterPtr& character, const CharacterPtr& target) {
  if (character && target) Calculate(character->Position, character->Size, target->Position, target->Size);
}

}  // namespace Vantle
