/*
 * Finds the cells where a character could put its top-left cell. GetEmptyPoints lists the cells of
 * the given rectangles in a fixed order and then drops those that are unsuitable without
 * reordering the rest; HasRoom does the test of board, characters, buildings and barricades for
 * the whole footprint.
 */
#include "battle/rules/field/puzzle_field_empty_point_specification.h"

#include <algorithm>

#include "base/require.h"
#include "battle/rules/board/board_grid.h"
#include "battle/rules/field/footprints.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_data.h"

namespace Vantle {
namespace {

// Each cell once, grouped into rows in the order that the rows first appear. Movement breaks ties by this order.
std::vector<PuzzleBoardPoint> CellsByRow(const std::vector<PuzzleBoardRect>& rects) {
  std::vector<PuzzleBoardPoint> cells;
  for (const auto& rect : rects) {
    for (const auto cell : rect.GetPoints()) {
      if (cell.Contains(cells)) continue;
      // Searches backwards for the row's last cell; base() is the place just after it. With (1,1)
      // and (1,2) listed, (2,1) goes between them.
      const auto lastOfRow = std::find_if(cells.rbegin(), cells.rend(), [&](auto other) { return other.Y == cell.Y; });
      cells.insert(lastOfRow == cells.rend() ? cells.end() : lastOfRow.base(), cell);
    }
  }
  return cells;
}

}  // namespace

bool PuzzleFieldEmptyPointSpecification::HasRoom(const InGameCharacterData& character, const PuzzleField& field,
                                                 PuzzleBoardPoint anchor) const {
  const Size size = character.Size;
  const auto isInTheWay = [&](const CharacterPtr& other) {
    // The mover does not block itself, so a 2x2 character can shift by one cell onto cells it
    // already covers.
    return other.get() != &character && other->Rect().Contains(anchor, size);
  };
  // Floor and wall gimmicks are not asked about, so they leave room.
  return FitsOnBoard(anchor, size) && std::ranges::none_of(field.Characters, isInTheWay) &&
         !OverlapsAny(field.BuildingGimmicks, anchor, size) && !OverlapsAny(field.Barricades, anchor, size);
}

std::vector<PuzzleBoardPoint> PuzzleFieldEmptyPointSpecification::GetEmptyPoints(
    const CharacterPtr& targetCharacter, const FieldPtr& puzzleField, const std::vector<PuzzleBoardRect>& rects) const {
  const InGameCharacterData& mover = Deref(targetCharacter);
  const PuzzleField& field = Deref(puzzleField);
  const bool isOnField = std::ranges::find(field.Characters, targetCharacter) != field.Characters.end();
  // Other movers, such as the player, may end on an item.
  const bool avoidsItems = mover.IsEnemy() || mover.IsNonPlayer();

  std::vector<PuzzleBoardPoint> cells = CellsByRow(rects);
  std::erase_if(cells, [&](PuzzleBoardPoint cell) {
    const PuzzleFieldInRangeSpecification footprint(
        PuzzleBoardRect(cell.X, cell.Y, mover.Size.Width, mover.Size.Height));
    // The current position is dropped only for a character that is on the field.
    return (isOnField && cell == mover.Position) || !HasRoom(mover, field, cell) ||
           (avoidsItems && field.FindItem(footprint));
  });
  return cells;
}

}  // namespace Vantle
