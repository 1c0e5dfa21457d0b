// The root components of scenes. A page's scene is loaded on top of the main scene and is named like its class.
#pragma once

#include <string>

#include "ui/framework/screen_base.h"

namespace Vantle {

class InputSwitch;

class SceneBase : public Component {
 public:
  const std::string& SceneNam() const { return TypeName(); }
};

class SubSceneBase : public SceneBase {
 public:
  void Bind(Binder& bind) override;

  // The frame rate while this page is current.
  virtual int FPS() const;
  // Runs when the scene starts.
  virtual void Begin() { Initialize(); }
  virtual void Initialize();
  virtual void Show();
  virtual void Hide();
  virtual void OnFront();
  virtual void OnBackward();
  virtual void Reload() {}
  virtual void Dispose() { GetNode()->Destroy(); }

  void SaveOnClosing() const {
    if (screen) screen->SaveOnClosing();
  }
  // Makes the next OnFront call Reload first.
  void SetReload() { reload = true; }
  void EnableUILayerInput();
  void DisableUILayerInput();
  // A window that is added on top leaves the page below in sight, only deaf to touches.
  bool KeepsPageBelowInSight() const { return keepsPageBelow; }

  template <class T>
  Ref<T> Screen() const {
    return dynamic_cast<T*>(screen.Get());
  }

 protected:
  void OnBuilt() override;
  void OnStart() override { Begin(); }

  // Unless the layout binds them: the first screen in the scene, and a switch for the whole scene.
  Ref<ScreenBase> screen;
  Ref<InputSwitch> uiGraphicRaycaster;

 private:
  bool reload = false;
  bool keepsPageBelow = false;
};

// What most pages do: show the screen at the start, and bring back its title and footer on a return.
class StandardSubScene : public SubSceneBase {
 public:
  void Initialize() override;
  void OnFront() override;
};

}  // namespace Vantle
