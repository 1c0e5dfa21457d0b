#include "domain/shared/stat_specification.h"

#include <cmath>

namespace Vantle {

int StatSpecification::Calculate(int baseValue, float correctionValue) {
  return static_cast<int>(std::ceil(static_cast<float>(baseValue) * correctionValue));
}

}  // namespace Vantle
