/*
 * Reduces a step between two places to one of eight directions, and turns directions into angles
 * or their opposites. The arithmetic relies on the enum running clockwise from Up = 1 without
 * gaps.
 */
#include "core/board/field_direction.h"

namespace Vantle {
namespace {

template <class Number>
FieldDirection DirectionOfStep(Number rightward, Number upward) {
  using enum FieldDirection;
  if (upward > 0) return rightward > 0 ? UpRight : rightward < 0 ? UpLeft : Up;
  if (upward < 0) return rightward > 0 ? DownRight : rightward < 0 ? DownLeft : Down;
  return rightward > 0 ? Right : rightward < 0 ? Left : None;
}

bool IsOneOfTheEight(FieldDirection direction) {
  return direction >= FieldDirection::Up && direction <= FieldDirection::UpLeft;
}

int EighthsFromUp(FieldDirection direction) { return static_cast<int>(direction) - 1; }

}  // namespace

FieldDirection FieldDirectionUtil::GetDirection(PuzzleBoardPoint from, PuzzleBoardPoint to) {
  // Rows grow downward, so the y difference is reversed: from (4, 8) to (4, 7) upward is 1, which
  // gives Up.
  return DirectionOfStep(to.X - from.X, from.Y - to.Y);
}

FieldDirection FieldDirectionUtil::GetDirection(Vec3 from, Vec3 to) {
  return DirectionOfStep(to.x - from.x, to.y - from.y);
}

Vec3 FieldDirectionUtil::GetRotation(FieldDirection direction) {
  // Indexed clockwise from Up: Right has index 2 and gives 125, where a field object gets 90.
  constexpr float yaws[] = {0, 45, 125, 135, 180, 225, 245, 325};
  return {0, IsOneOfTheEight(direction) ? yaws[EighthsFromUp(direction)] : 0, 0};
}

Vec3 FieldDirectionUtil::GetFieldObjectRotation(FieldDirection direction) {
  return {0, IsOneOfTheEight(direction) ? 45.0f * static_cast<float>(EighthsFromUp(direction)) : 0, 0};
}

FieldDirection FieldDirectionUtil::GetReverseDirection(FieldDirection direction) {
  if (!IsOneOfTheEight(direction)) return FieldDirection::None;
  // Four eighths are half a turn: UpLeft is 7 from Up, (7 + 4) % 8 + 1 is 4, DownRight.
  return static_cast<FieldDirection>((EighthsFromUp(direction) + 4) % 8 + 1);
}

}  // namespace Vantle
