// The root of the scene that stays loaded under every page, with the managers, header, footer and overlays.
#pragma once

#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class MainScene : public SceneBase {
 public:
  static Ref<MainScene> Instance();

  void Bind(Binder& bind) override;
  void Initialize();
  void Boot();

 private:
  void OnStart() override { StartRoutine(StartUp()); }
  void OnApplicationPause(bool paused) override;
  Routine StartUp();

  std::string firstPage{SceneNameOf<TitleScene>};  // A test's layout may name another, or none.
};

// Sets how far a touch must travel to become a drag, by the density of the screen.
class EventSystemAdapter : public Component {
 public:
  void Bind(Binder& bind) override;
  // 0 stands for the reference density.
  void SetPixelDragThreshold(float screenDpi) const;

 private:
  // Positions come in units of the layout, whatever the window's size, so no density applies.
  void OnCreate() override { SetPixelDragThreshold(0); }

  int mBaseDpi = 240;
  float mDpiDragScaleFactor = 7;
};

}  // namespace Vantle
