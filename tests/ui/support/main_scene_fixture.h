// The main scene, for tests of pages and popups.
#pragma once

namespace Vantle {

// Puts the managers, header, footer, overlays and common popups on the stage, with header and footer hidden. It leaves
// out the sound, and whatever higher layers add to the real scene.
void PlaceMainScene();

}  // namespace Vantle
