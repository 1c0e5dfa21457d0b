/*
 * Overlaps two rectangles, from the larger low corner to the smaller high one.
 */
#include "engine/math/rect.h"

#include <algorithm>

namespace Vantle {

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min{std::max(x, other.x), std::max(y, other.y)};
  const Vec2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
  // A gap would give a negative extent, so it becomes 0.
  return {min.x, min.y, std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)};
}

}  // namespace Vantle
