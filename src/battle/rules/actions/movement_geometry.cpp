/*
 * Turns the offset between a character and its target into one of four directions, and that into a
 * neighbouring cell which is accepted only if it is among the valid points. The cell-to-cell rules
 * do the arithmetic, and the character versions first find the cells with which the footprints
 * face each other. Nothing is moved and no state is kept. An empty Cell means that this manner of
 * moving offers no step.
 */
#include "battle/rules/actions/movement_geometry.h"

#include <cstdlib>

#include "battle/rules/actions/field_rules.h"
#include "battle/rules/board/puzzle_board_near_point.h"
#include "battle/rules/characters/in_game_character_data.h"

namespace Vantle::MovementGeometry {
namespace {

using DirectionRule = FieldDirection (*)(PuzzleBoardPoint from, PuzzleBoardPoint target);

FieldDirection AlongRow(int dx) {
  if (dx == 0) return FieldDirection::None;
  return dx < 0 ? FieldDirection::Left : FieldDirection::Right;
}

// Y grows downward, so a negative difference points up.
FieldDirection AlongColumn(int dy) {
  if (dy == 0) return FieldDirection::None;
  return dy < 0 ? FieldDirection::Up : FieldDirection::Down;
}

// The anchor is separate from the character's position, so that a step can be judged from a cell
// the character has not entered yet, as GetLevorotationMovePoint does.
PuzzleBoardNearPoint NearCells(PuzzleBoardPoint anchor, const CharacterPtr& character, const CharacterPtr& target) {
  PuzzleBoardNearPoint near;
  near.Calculate(anchor, character->Size, target->Position, target->Size);
  return near;
}

FieldDirection FromFacingCell(DirectionRule rule, const CharacterPtr& character, const CharacterPtr& target) {
  if (!character || !target) return FieldDirection::None;
  const PuzzleBoardNearPoint near = NearCells(character->Position, character, target);
  // Only the first near cell decides the facing. There must be at least one, since at(0) throws on
  // an empty list.
  return rule(near.Positions.at(0), Deref(near.TargetPosition));
}

Cell StepIfValid(PuzzleBoardPoint anchor, FieldDirection direction, const Cells& validPoints) {
  const Cell cell = GetDirectionPoint(anchor, direction);
  // The direction None yields no cell and so fails here, before the valid points are looked at.
  return cell && EnableMove(*cell, validPoints) ? cell : std::nullopt;
}

// A large character tries the direction that each of its near cells suggests, always moving its anchor.
Cell StepFromAnyNearCell(DirectionRule rule, PuzzleBoardPoint anchor, const CharacterPtr& character,
                         const CharacterPtr& target, const Cells& validPoints) {
  const PuzzleBoardNearPoint near = NearCells(anchor, character, target);
  for (const PuzzleBoardPoint& from : near.Positions) {
    // The direction comes from the near cell but the step is taken from the anchor. If the anchor
    // is (2, 2) and the near cell (3, 2) suggests right, the step leads to (3, 2), not (4, 2). The
    // first valid step wins, so the order of the near cells matters.
    if (const Cell cell = StepIfValid(anchor, rule(from, Deref(near.TargetPosition)), validPoints)) return cell;
  }
  return std::nullopt;
}

}  // namespace

FieldDirection GetComeDirection(PuzzleBoardPoint from, PuzzleBoardPoint target) {
  const int dx = target.X - from.X;
  const int dy = target.Y - from.Y;
  // From (1, 1) to (4, 3) the differences are 3 and 2, so the answer is right. On the same cell
  // both are 0 and the result is None.
  return std::abs(dx) >= std::abs(dy) ? AlongRow(dx) : AlongColumn(dy);
}

FieldDirection GetAimDirection(PuzzleBoardPoint from, PuzzleBoardPoint target) {
  const int dx = target.X - from.X;
  const int dy = target.Y - from.Y;
  // The branches are swapped against GetComeDirection: from (1, 1) to (4, 3) the shorter
  // difference is the 2 in Y, so the answer is down. A tie goes to the column.
  return std::abs(dx) >= std::abs(dy) ? AlongColumn(dy) : AlongRow(dx);
}

// Fleeing is the way that the target would take to come, or to aim.
FieldDirection GetAwayDirection(PuzzleBoardPoint from, PuzzleBoardPoint target) {
  // Swapping the arguments flips the sign of both differences but not their sizes, so the axis
  // stays the same and the direction is reversed.
  return GetComeDirection(target, from);
}

FieldDirection GetAwayAimDirection(PuzzleBoardPoint from, PuzzleBoardPoint target) {
  return GetAimDirection(target, from);
}

FieldDirection GetLevorotationDirection(PuzzleBoardPoint from, PuzzleBoardPoint target) {
  // The side is a quarter turn clockwise from the way to the target: target right gives down,
  // target below gives left, target left gives up, target above gives right.
  if (from.Y == target.Y) return AlongColumn(target.X - from.X);
  if (from.X == target.X) return AlongRow(from.Y - target.Y);
  return FieldDirection::None;
}

FieldDirection GetTargetDirection(const CharacterPtr& character, const CharacterPtr& target) {
  return FromFacingCell(GetComeDirection, character, target);
}

FieldDirection GetAimDirection(const CharacterPtr& character, const CharacterPtr& target) {
  return FromFacingCell(GetAimDirection, character, target);
}

FieldDirection GetAwayAimDirection(const CharacterPtr& character, const CharacterPtr& target) {
  return FromFacingCell(GetAwayAimDirection, character, target);
}

Cell GetDirectionPoint(PuzzleBoardPoint point, FieldDirection direction) {
  switch (direction) {
    case FieldDirection::Up: return PuzzleBoardPoint(point.X, point.Y - 1);
    case FieldDirection::Right: return PuzzleBoardPoint(point.X + 1, point.Y);
    case FieldDirection::Down: return PuzzleBoardPoint(point.X, point.Y + 1);
    case FieldDirection::Left: return PuzzleBoardPoint(point.X - 1, point.Y);
    default: return std::nullopt;
  }
}

bool EnableMove(PuzzleBoardPoint targetPoint, const Cells& points) { return targetPoint.Contains(points); }

Cell GetComeMovePoint(const CharacterPtr& character, const CharacterPtr& target, const Cells& validPoints) {
  return StepFromAnyNearCell(GetComeDirection, character->Position, character, target, validPoints);
}

Cell GetAwayMovePoint(const CharacterPtr& character, const CharacterPtr& target, const Cells& validPoints) {
  return StepFromAnyNearCell(GetAwayDirection, character->Position, character, target, validPoints);
}

Cell GetAimMovePoint(const CharacterPtr& character, const CharacterPtr& target, const Cells& validPoints) {
  // Unlike coming and fleeing, which try each near cell in turn, aiming has the single direction
  // of the facing cell and gives up if that step is not valid.
  return StepIfValid(character->Position, GetAimDirection(character, target), validPoints);
}

Cell GetAwayAimMovePoint(const CharacterPtr& character, const CharacterPtr& target, const Cells& validPoints) {
  return StepIfValid(character->Position, GetAwayAimDirection(character, target), validPoints);
}

Cell GetLevorotationMovePoint(const CharacterPtr& character, const CharacterPtr& target, const Cells& validPoints) {
  const FieldDirection side = FromFacingCell(GetLevorotationDirection, character, target);
  if (side == FieldDirection::None) return std::nullopt;

  const Cell cell = StepIfValid(character->Position, side, validPoints);
  // The second step is only a test and is thrown away. For a one-cell character at (2, 2) with its
  // target at (5, 2), the side is down to (2, 3), kept if (3, 3) is valid too. Otherwise (2, 1) is
  // tried, without looking further ahead.
  if (cell && StepFromAnyNearCell(GetComeDirection, *cell, character, target, validPoints)) return cell;
  return StepIfValid(character->Position, FieldDirectionUtil::GetReverseDirection(side), validPoints);
}

float GetDistance(const CharacterPtr& character, const CharacterPtr& target) {
  return FindClosestCells(character->Rect(), target->Rect()).Distance;
}

bool IsAdjacent(const CharacterPtr& character, const CharacterPtr& target) {
  // A footprint without cells leaves the distance at the largest float, and so never counts as
  // adjacent.
  return GetDistance(character, target) <= 1.0f;
}

}  // namespace Vantle::MovementGeometry
