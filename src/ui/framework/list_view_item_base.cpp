/*
 * Turns touches on one row into calls to its press, click and long-press handlers. A touch starts
 * the long-press wait and, where IsItemAnimation is set, a swell. A click that comes during the
 * swell is only noted, and OnClickHandler runs when the swell ends; otherwise it runs at once.
 */
#include "ui/framework/list_view_item_base.h"

#include "base/log.h"
#include "core/constants/ui_constant.h"
#include "engine/layout/binder.h"
#include "ui/framework/list_view_base.h"

namespace Vantle {

VANTLE_COMPONENT(ListViewItemBase)

void ListViewItemAnimation::StartAnimation(Component& target, bool isValid, const Handler<void()>& onPressedListener,
                                           const Handler<void(bool)>& onReleasedListener) {
  if (!isValid) {
    // mIsAnimating stays false here, so the click itself comes later, straight from
    // OnPointerClick.
    onPressedListener();
    onReleasedListener(false);
    return;
  }
  StopAnimation();
  mIsAnimating = true;
  const auto scaleTo = [&](float scale) { return target.Animate().Scale(scale, UIConstant::ButtonAnimationDuration); };
  mTweenSequence = target.Sequence()
                       .Append(scaleTo(UIConstant::ScrollListItemAnimationPressedScale))
                       .AppendCallback(onPressedListener)
                       .Append(scaleTo(UIConstant::ButtonAnimationNormalScale))
                       .OnComplete([this, onReleasedListener] {
                         // Both flags are reset before the listener runs, so a held click counts
                         // once.
                         mIsAnimating = false;
                         onReleasedListener(std::exchange(mIsClicked, false));
                       });
}

void ListViewItemAnimation::StopAnimation() {
  mTweenSequence.Kill();
  // Left set, mIsAnimating would make OnPointerDown ignore every later touch.
  mIsAnimating = mIsClicked = false;
}

void ListViewItemBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(IsItemAnimation);
}

void ListViewItemBase::OnPointerDown(const PointerEvent& /*event*/) {
  if (mAnimation.IsAnimating()) return;
  const auto onReleased = [this](bool clicked) {
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer takes the lambda's captured this for null.
    if (clicked) OnClickHandler(this);
  };
  mAnimation.StartAnimation(
      // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer takes the lambda's captured this for null.
      *this, IsItemAnimation, [this] { OnPointerDownHandler(this); }, onReleased);
  // A lost handle does not stop its wait, so the earlier one is killed before it is replaced.
  ClearLongPressWait();
  longPressWait = DelayReal(UIConstant::LongPressTime, [this] { LongPress(); });
}

void ListViewItemBase::OnPointerClick(const PointerEvent& /*event*/) {
  if (!mAnimation.IsAnimating()) return OnClickHandler(this);
  mAnimation.SetClicked();
  ClearLongPressWait();
}

void ListViewItemBase::LongPress() {
  Log::Info("LongPress={0}", GetNode()->Name);
  OnLongPressHandler(this);
}

void ListViewItemBase::OnDisable() {
  // Must come before StopAnimation, which clears the flag tested here; otherwise the row would
  // come back at a half-swollen size.
  if (mAnimation.IsAnimating()) GetNode()->Scale = Vec3::All(UIConstant::ButtonAnimationNormalScale);
  mAnimation.StopAnimation();
}

// Inactive at once, so that it takes no place among the rows that replace it in this frame.
void ListViewItemBase::Dispose() {
  ClearLongPressWait();
  OnClickHandler = OnPointerDownHandler = OnLongPressHandler = nullptr;
  SetActive(false);
  GetNode()->Destroy();
}

// The target is absolute: 0 from wherever the row stands, against -700 for FadeOut, in twice its
// time.
Tween ListViewItemBase::FadeIn() { return Animate().MoveLocalX(0, FadeInTime).SetEase(Ease::OutCirc); }
Tween ListViewItemBase::FadeOut() { return Animate().MoveLocalX(-ListViewBase::StartItemPosition, FadeOutTime); }

}  // namespace Vantle
