/*
 * Changes a battle character's hit points, working in 64 bits so that a large amount cannot
 * overflow before the clamp.
 */
#include "domain/shared/stat_values.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Vantle {

void Hitpoint::Add(int value) {
  // With Max 100 and Value 90, adding 30 gives 100.
  const int64_t sum = std::max<int64_t>(int64_t{Value} + value, std::numeric_limits<int>::min());
  Value = static_cast<int>(std::min<int64_t>(sum, Max));
}

void Hitpoint::Subtract(int value) {
  Value = static_cast<int>(std::clamp<int64_t>(int64_t{Value} - value, 0, std::numeric_limits<int>::max()));
}

float Hitpoint::Percentage() const { return Max == 0 ? 0.0f : static_cast<float>(Value) / static_cast<float>(Max); }

}  // namespace Vantle
