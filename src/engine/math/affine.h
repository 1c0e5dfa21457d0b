// A transform of the plane: where the two axes and the origin end up.
#pragma once

#include <optional>

#include "engine/math/rect.h"

namespace Vantle {

struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 ApplyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
  constexpr Vec2 Apply(Vec2 point) const { return ApplyToOffset(point) + origin; }
  // The upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const;
  // None when the plane has collapsed to a line or a point.
  std::optional<Affine> Inverse() const;
  bool operator==(const Affine&) const = default;
};

constexpr Affine operator*(const Affine& outer, const Affine& inner) {
  return {outer.ApplyToOffset(inner.xAxis), outer.ApplyToOffset(inner.yAxis), outer.Apply(inner.origin)};
}

}  // namespace Vantle
