#include "app/wiring.h"

namespace Vantle {

void WireLayers() {}

}  // namespace Vantle
