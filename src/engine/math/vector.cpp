/*
 * Lengths by std::hypot, whose squares do not overflow midway.
 */
#include "engine/math/vector.h"

#include <cmath>

namespace Vantle {

float Vec2::Length() const { return std::hypot(x, y); }
float Vec3::Length() const { return std::hypot(x, y, z); }

}  // namespace Vantle
