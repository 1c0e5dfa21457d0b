// Which way an enemy or NPC faces its target, and the cell to which one step of each manner leads.
// Only the four straight directions are ever chosen.
#pragma once

#include <optional>
#include <vector>

#include "battle/rules/battle_types.h"
#include "core/board/field_direction.h"
#include "core/board/puzzle_board_point.h"

namespace Vantle::MovementGeometry {

using Cell = std::optional<PuzzleBoardPoint>;
using Cells = std::vector<PuzzleBoardPoint>;

// Toward, or away from, the target along the longer distance; horizontally on a tie.
FieldDirection GetComeDirection(PuzzleBoardPoint from, PuzzleBoardPoint target);
FieldDirection GetAwayDirection(PuzzleBoardPoint from, PuzzleBoardPoint target);
// Into, or out of, line with the target along the shorter distance. None when already in line.
FieldDirection GetAimDirection(PuzzleBoardPoint from, PuzzleBoardPoint target);
FieldDirection GetAwayAimDirection(PuzzleBoardPoint from, PuzzleBoardPoint target);
// Sideways around a target in the same row or column; None for any other.
FieldDirection GetLevorotationDirection(PuzzleBoardPoint from, PuzzleBoardPoint target);

// Measured between the cells with which the two footprints face each other.
FieldDirection GetTargetDirection(const CharacterPtr& character, const CharacterPtr& target);
FieldDirection GetAimDirection(const CharacterPtr& character, const CharacterPtr& target);
FieldDirection GetAwayAimDirection(const CharacterPtr& character, const CharacterPtr& target);

// The neighbour in a straight direction. It may lie off the board.
Cell GetDirectionPoint(PuzzleBoardPoint point, FieldDirection direction);
bool EnableMove(PuzzleBoardPoint targetPoint, const Cells& points);

// `validPoints` are the cells to which the character's anchor may go in one step.
Cell GetComeMovePoint(const CharacterPtr& character, const CharacterPtr& target, const Cells& validPoints);
Cell GetAwayMovePoint(const CharacterPtr& character, const CharacterPtr& target, const Cells& validPoints);
Cell GetAimMovePoint(const CharacterPtr& character, const CharacterPtr& target, const Cells& validPoints);
Cell GetAwayAimMovePoint(const CharacterPtr& character, const CharacterPtr& target, const Cells& validPoints);
// A side step around an obstacle: to the first side if the way on is free from there, else to the other.
Cell GetLevorotationMovePoint(const CharacterPtr& character, const CharacterPtr& target, const Cells& validPoints);

// Between the closest cells of the two footprints.
float GetDistance(const CharacterPtr& character, const CharacterPtr& target);
// Touching at a corner does not count.
bool IsAdjacent(const CharacterPtr& character, const CharacterPtr& target);

}  // namespace Vantle::MovementGeometry
