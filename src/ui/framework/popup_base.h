// How every popup opens and closes. Its node stays active; only its content is shown and hidden.
#pragma once

#include "core/scene/mono_singleton_base.h"
#include "engine/scene/canvas_group.h"

namespace Vantle {

class Animator;

// The part of PopupBase that does not depend on the popup's class. It runs on real time, as a popup may open over a
// paused battle.
class AnyPopup : public Component {
 public:
  void Bind(Binder& bind) override;

  // Cuts a running close short; its callback is then never called.
  virtual void Show();
  virtual void Hide(Handler<void()> callback = {});
  void AlphaZeroHide();
  // From Show until the next Hide, however far its animation has gone.
  bool IsOpen() const { return isOpen; }

  // The three button sounds.
  void OnEnter1();
  void OnEnter2();
  void OnCancel();

  // For the events of an animator's states "Open" and "Close".
  void OnOpenComplete() {}
  void OnCloseComplete();

  void StopSequence();

 protected:
  Ref<Node> content;  // Its descendant "Window" is the panel that is scaled.
  Ref<CanvasGroup> canvasGroup;
  Ref<Animator> animator;  // Takes the place of the tweens.
  Handler<void()> OnCloseCompleteHandler;
  Tween canvasGroupSequence;
  Tween contentSequence;

 private:
  Ref<Node> Window() const;
  void FadeContent(float alpha);

  bool isOpen = false;
};

template <class T>
class PopupBase : public AnyPopup {
 public:
  // Empty while no loaded scene has the popup.
  static Ref<T> GetInstance() { return MonoSingletonBase<T>::GetInstance(); }
};

}  // namespace Vantle
