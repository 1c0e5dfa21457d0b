#include "app/wiring.h"

#include "ui/transitions/lower_layer_ui.h"

namespace Vantle {

void WireLayers() { InstallLowerLayerUi(); }

}  // namespace Vantle
