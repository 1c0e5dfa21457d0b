// The one place where a lower layer's small interfaces are given their implementations from above.
#pragma once

namespace Vantle {

// Throws, naming each, when an interface that the program reaches is left without one. A reset of the static stores
// undoes it.
void WireLayers();

}  // namespace Vantle
