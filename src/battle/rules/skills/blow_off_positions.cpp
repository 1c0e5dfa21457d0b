/*
 * Works out where a push leaves a character, without moving anyone. CalculateDistance records the
 * closest pair of cells, Calculate takes the direction from that pair, and CountSteps walks the
 * character's footprint one cell at a time, asking IsMove about each. CalculateDistance therefore
 * has to run before Calculate, or the pair holds no measured cells.
 */
#include "battle/rules/skills/blow_off_positions.h"

#include <algorithm>

#include "battle/rules/actions/field_rules.h"
#include "battle/rules/board/board_grid.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/field/barricade_data.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/field/puzzle_field_item_data.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/board/puzzle_board_rect.h"

namespace Vantle {

void BlowOffData::CalculateDistance(PuzzleBoardPoint point, Size size) {
  const ClosestCells closest = FindClosestCells(Character->Rect(), {point.X, point.Y, size.Width, size.Height});
  Distance = closest.Distance;
  CharacterPosition = closest.Own;
  TargetPosition = closest.Other;
}

// A push follows one axis, and the horizontal one whenever the closest cells differ in column.
PuzzleBoardPoint GetBlowOffMovePositionService::Calculate(const BlowOffData& data, int moveCount) const {
  const int dx = data.CharacterPosition.X - data.TargetPosition.X;
  const int dy = data.CharacterPosition.Y - data.TargetPosition.Y;
  const PuzzleBoardPoint from = data.Character->Position;
  // The difference is own cell minus pusher's cell, so its sign points away from the pusher. With
  // the character at (3, 4) and the pusher at (5, 4), dx is -2 and the character goes left; two
  // clear steps give a count of -2 and end at (1, 4).
  if (dx < 0) return {from.X + GetMoveLeftCount(data, moveCount), from.Y};
  if (dx > 0) return {from.X + GetMoveRightCount(data, moveCount), from.Y};
  if (dy < 0) return {from.X, from.Y + GetMoveUpCount(data, moveCount)};
  if (dy > 0) return {from.X, from.Y + GetMoveDownCount(data, moveCount)};
  // Coinciding cells give no direction, so the character stays where it is.
  return from;
}

// Gives an unsigned count, to which the left and up wrappers add the sign. A limit of 0 or less
// gives 0.
int GetBlowOffMovePositionService::CountSteps(const BlowOffData& data, int stepX, int stepY, int maxMoveCount) const {
  PuzzleBoardPoint cell = data.Character->Position;
  int steps = 0;
  while (steps < maxMoveCount) {
    cell.Set(cell.X + stepX, cell.Y + stepY);
    if (!FitsOnBoard(cell, data.Character->Size)) break;
    const MoveState state = IsMove(data.Character, cell);
    if (state == MoveState::NotAdvanced) break;
    // Counted before the test for Stop, because Stop still enters the cell. With a limit of 3, a
    // catching floor gimmick at the second step gives 2, while a barricade there gives 1.
    ++steps;
    if (state == MoveState::Stop) break;
  }
  return steps;
}

GetBlowOffMovePositionService::MoveState GetBlowOffMovePositionService::IsMove(const CharacterPtr& target,
                                                                               PuzzleBoardPoint point) const {
  const PuzzleBoardRect footprint(point.X, point.Y, target->Size.Width, target->Size.Height);
  const auto overlaps = [&](const auto& thing) { return footprint.Contains(thing->Position, thing->Size); };
  // The target itself is left out because a large footprint overlaps its own old place after one
  // step; a character two cells wide would otherwise block itself.
  const auto isInTheWay = [&](const CharacterPtr& other) { return other != target && overlaps(other); };
  const auto catches = [&](const GimmickPtr& gimmick) {
    return gimmick->IsLaunchableCharacter(target) && overlaps(gimmick);
  };

  // Blockers are tested before anything that stops a push on the cell, so a cell with both a
  // barricade and a floor gimmick is refused, not entered.
  if (std::ranges::any_of(mPuzzleField->Characters, isInTheWay) ||
      std::ranges::any_of(mPuzzleField->BuildingGimmicks, overlaps) ||
      std::ranges::any_of(mPuzzleField->Barricades, overlaps)) {
    return MoveState::NotAdvanced;
  }
  if (std::ranges::any_of(mPuzzleField->FloorGimmicks, catches)) return MoveState::Stop;
  // An item ends the player's push on its cell but keeps other characters off it. A floor gimmick
  // that catches the character has already decided the matter above.
  if (std::ranges::any_of(mPuzzleField->Items, overlaps))
    return target->IsPlayer() ? MoveState::Stop : MoveState::NotAdvanced;
  return MoveState::Advanced;
}

}  // namespace Vantle
