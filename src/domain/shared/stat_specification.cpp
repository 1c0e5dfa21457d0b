/*
 * Scales a whole-number base stat by a correction factor, rounding up the single-precision
 * product.
 */
#include "domain/shared/stat_specification.h"
#include "base/whole_numbers.h"

#include <cmath>

namespace Vantle {

int StatSpecification::Calculate(int baseValue, float correctionValue) {
  return CeilToInt(static_cast<float>(baseValue) * correctionValue);
}

}  // namespace Vantle
