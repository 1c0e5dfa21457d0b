/*
 * Builds the main scene from an inline layout, with the lower-layer UI installed first, and lets
 * two frames run before a test goes on.
 */
#include "ui/support/main_scene_fixture.h"

#include "assets/sound/sound_manager.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "ui/transitions/lower_layer_ui.h"

namespace Vantle {

void PlaceMainScene() {
  InstallLowerLayerUi();
  Layouts::Build(R"(
    <group name="MainScene" component="MainScene" firstPage="">
      <include file="main/managers/framework.xml"/>
      <MainBackground/>
      <CommonHeader/>
      <HomeFooter/>
      <group layer="UIFront" order="100"><include file="main/popups/common.xml"/></group>
      <MainOverlays/>
    </group>)");
  // The sound manager's node goes before the two frames run.
  SoundManager::GetInstance()->GetNode()->DestroyNow();
  RunFrames(2);
}

}  // namespace Vantle
