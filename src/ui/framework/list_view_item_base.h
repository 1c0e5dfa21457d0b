// One row of a list. Its node needs a picture, which takes the touches.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Vantle {

// The swell of a pressed row, which holds a click back until it has ended.
class ListViewItemAnimation {
 public:
  // Unless `isValid`, both listeners run at once. The second is told whether a click came meanwhile.
  void StartAnimation(Component& target, bool isValid, const Handler<void()>& onPressedListener,
                      const Handler<void(bool)>& onReleasedListener);
  void StopAnimation();
  void SetClicked() { mIsClicked = mIsAnimating; }
  bool IsAnimating() const { return mIsAnimating; }

 private:
  bool mIsAnimating = false;
  bool mIsClicked = false;
  Tween mTweenSequence;
};

class ListViewItemBase : public Component, public PointerHandler {
 public:
  using ItemHandler = Handler<void(const Ref<ListViewItemBase>&)>;

  static constexpr float FadeInTime = 0.3f;
  static constexpr float FadeOutTime = 0.15f;

  ItemHandler OnClickHandler;
  ItemHandler OnPointerDownHandler;
  ItemHandler OnLongPressHandler;
  bool IsItemAnimation = false;

  void Bind(Binder& bind) override;

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& /*event*/) override { ClearLongPressWait(); }
  virtual void OnAddedParent() {}
  virtual void Dispose();

  void ClearLongPressWait() { longPressWait.Kill(); }
  // The slides, in from the right and out to the left.
  Tween FadeIn();
  Tween FadeOut();

 protected:
  void OnDisable() override;

  Tween longPressWait;

 private:
  void LongPress();

  ListViewItemAnimation mAnimation;
};

}  // namespace Vantle
