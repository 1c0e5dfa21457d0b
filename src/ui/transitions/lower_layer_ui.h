// Gives the network, the login and the asset loading their view of the screen: indicator, masks, popups and pages.
#pragma once

namespace Vantle {

// What it installs needs the main scene.
void InstallLowerLayerUi();

}  // namespace Vantle
