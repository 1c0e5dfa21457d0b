#pragma once

#include "core/board/puzzle_board_point.h"
#include "engine/math/vector.h"

namespace Vantle {

// Clockwise. Up is toward row 1, which on the drawn field is toward larger y.
enum class FieldDirection : int {
  None = 0,
  Up = 1,
  UpRight = 2,
  Right = 3,
  DownRight = 4,
  Down = 5,
  DownLeft = 6,
  Left = 7,
  UpLeft = 8,
};

struct FieldDirectionUtil {
  // Only the signs of the differences count, so any two different places give one of the eight directions.
  static FieldDirection GetDirection(PuzzleBoardPoint from, PuzzleBoardPoint to);
  static FieldDirection GetDirection(Vec3 from, Vec3 to);

  // The Euler angles that turn a character's model. Sideways it is turned a little toward the viewer.
  static Vec3 GetRotation(FieldDirection direction);
  static Vec3 GetRotation(PuzzleBoardPoint from, PuzzleBoardPoint to) { return GetRotation(GetDirection(from, to)); }
  static Vec3 GetRotation(Vec3 from, Vec3 to) { return GetRotation(GetDirection(from, to)); }

  // The same for gimmicks and items, which face exactly along the direction.
  static Vec3 GetFieldObjectRotation(FieldDirection direction);

  static FieldDirection GetReverseDirection(FieldDirection direction);
};

}  // namespace Vantle
