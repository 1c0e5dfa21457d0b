/*
 * Builds, bounds and inverts transforms of the plane, each held as two axes and an origin.
 */
#include "engine/math/affine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantle {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  // Spares the sine and cosine for the unturned case.
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float sine = std::sin(radians);
  const float cosine = std::cos(radians);
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  Vec2 min = Apply(rect.Min());
  Vec2 max = min;
  // After a turn any corner can be the outermost, so all four are tried.
  for (const Vec2 corner : {rect.Max(), Vec2{rect.x, rect.Max().y}, Vec2{rect.Max().x, rect.y}}) {
    const Vec2 point = Apply(corner);
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  return Rect::FromCorners(min, max);
}

std::optional<Affine> Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  // A scale of 0 on either axis ends here, before the division.
  if (std::abs(determinant) < 1e-12f) return std::nullopt;
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Needs the inverted axes first. Scale 2 with origin (10, 0) inverts to scale 0.5 with origin
  // (-5, 0).
  inverse.origin = -inverse.ApplyToOffset(origin);
  return inverse;
}

}  // namespace Vantle
