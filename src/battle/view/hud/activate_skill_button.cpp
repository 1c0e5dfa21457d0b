/*
 * Reads one pointer's touch as a click, a long press or a vertical flick, and passes each to a
 * virtual hook for derived buttons. A press starts the touch, updates count its time, drags move
 * the icon, and the release decides between click and long press end. A fired flick or a release
 * sends the icon back, and new presses are ignored until it has arrived. Derived classes open a
 * flick direction per touch, usually from PointerDown.
 */
#include "battle/view/hud/activate_skill_button.h"

#include <algorithm>

#include "battle/view/battle_conductor.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"

namespace Vantle {
namespace {

constexpr float IconBackTime = 0.2f;

}  // namespace

void ActivateSkillButton::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_PEERS(eInGameScreen);
  BIND_FIELDS(SkillComboCountList, eSwipeObject, eCharacterIcon, eActiveSkillGauge, eGaugePosition, eGaugeMaxEffect,
              eAttributeIcon, ATTRIBUTE_SPRITES, swipeUpMax, swipeDownMax, clickableDistance);
  // The rail and the combo counter are not bound as a whole; their inner references are bound one
  // at a time under explicit names.
  bind.Field("eActiveSkillRail", activeSkillRail.animator);
  bind.Field("eActiveSkillComboCount", activeSkillCombo.images);
  bind.Field("eActiveSkillComboCountAnim", activeSkillCombo.animator);
  BIND_OPTIONAL(eChargeSillLabel, flickHints);
}

void ActivateSkillButton::Initilize() {
  isTouch = isLongPress = isDrag = isBack = false;
  enableSwipeUp = enableSwipeDown = isLockSwipeUp = isLockSwipeDown = false;
  // A return in progress is cut short, so its completion may not come; isBack is therefore cleared
  // by hand above.
  tween.Kill();
  ShowChargeSkillLabel(false);
}

void ActivateSkillButton::ShowChargeSkillLabel(bool flag) {
  // Leaving early when nothing changes keeps a label that is already showing from restarting its
  // animation.
  if (!eChargeSillLabel || eChargeSillLabel->IsActive() == flag) return;
  eChargeSillLabel->SetActive(flag);
  if (flag) eChargeSillLabel->Restart("Play");
}

void ActivateSkillButton::ShowFlickHints(bool shown) {
  for (const Ref<Node>& hint : flickHints) hint->SetActive(shown);
}

void ActivateSkillButton::WatchActiveSkillGauge() {
  eActiveSkillGauge->OnMaxValueHandler = {this, &ActivateSkillButton::OnGagueMax};
  eActiveSkillGauge->OnNotMaxValueHandler = {this, &ActivateSkillButton::OnGagueNotMax};
}

void ActivateSkillButton::ShowAttribute(Attribute attribute) {
  eAttributeIcon->Sprite = SpriteFor(ATTRIBUTE_SPRITES, attribute);
}

void ActivateSkillButton::OpenSwipeUp() {
  enableSwipeUp = true;
  activeSkillRail.Open();
}

void ActivateSkillButton::SwipeEnd() {
  enableSwipeUp = false;
  activeSkillRail.Close();
}

void ActivateSkillButton::OnPointerDown(const PointerEvent& event) {
  if (Disabled || isBack) return;
  isTouch = true;
  isDrag = false;
  isLongPress = false;
  pressTime = 0;
  defaultY = eSwipeObject->LocalPosition().y;
  startPosition = GetEventLocalPosition(event);
  PointerDown();
}

void ActivateSkillButton::OnUpdate() {
  if (Disabled || !isTouch || isDrag || isLongPress) return;
  // Time adds up only while the finger is down and has not dragged. The tolerance lets a sum that
  // falls just short of the limit through rounding still count.
  pressTime += Time::Delta();
  if (pressTime + Time::Tolerance >= LONG_PRESS_TIME) OnLongPress();
}

void ActivateSkillButton::OnDrag(const PointerEvent& event) {
  if (Disabled || isBack || !isTouch || isLongPress) return;
  float travel = GetEventLocalPosition(event).y - startPosition.y;
  // Once set, this lasts for the rest of the touch, so returning the finger to its start does not
  // turn the drag into a click.
  if (std::abs(travel) >= clickableDistance) isDrag = true;

  const bool canSwipeUp = enableSwipeUp && !isLockSwipeUp;
  const bool canSwipeDown = enableSwipeDown && !isLockSwipeDown;
  if (!canSwipeUp) travel = std::min(travel, defaultY);
  if (!canSwipeDown) travel = std::max(travel, defaultY);
  eSwipeObject->SetLocalY(defaultY + travel);
  Drag();

  if (canSwipeUp && travel >= swipeUpMax) {
    eSwipeObject->SetLocalY(swipeUpMax);
    // The flick fires during the drag, not on release. BackIcon then ends the touch, so further
    // drag events of the same touch cannot fire it again.
    OnSwipeUp();
  } else if (canSwipeDown && travel <= swipeDownMax) {
    eSwipeObject->SetLocalY(swipeDownMax);
    OnSwipeDown();
  }
}

void ActivateSkillButton::OnPointerUp(const PointerEvent& /*event*/) {
  if (isBack) return;
  // isTouch is already false if a flick has fired, so a late release after the icon's return
  // reports no click.
  if (isTouch && !isDrag) isLongPress ? OnLongPressEnd() : OnClick();
  isTouch = isDrag = isLongPress = false;
  // A button that was disabled under the finger reports nothing, but must not keep its rails.
  Disabled ? SwipeEnd() : PointerUp();
  BackIcon();
}

void ActivateSkillButton::OnSwipeUp() {
  if (Disabled || isLockSwipeUp) return;
  SwipeUp();
  BackIcon();
}

void ActivateSkillButton::OnSwipeDown() {
  if (Disabled || isLockSwipeDown) return;
  SwipeDown();
  BackIcon();
}

void ActivateSkillButton::OnClick() {
  if (!Disabled && !isBack) Click();
}

void ActivateSkillButton::OnLongPress() {
  if (Disabled) return;
  // Set before the hook, so OnUpdate reports a long press once per touch and OnDrag ignores later
  // movement.
  isLongPress = true;
  if (!isBack) LongPress();
}

void ActivateSkillButton::OnLongPressEnd() {
  if (!Disabled && !isBack) LongPressEnd();
}

void ActivateSkillButton::BackIcon() {
  // Blocks the pointer while the icon travels to local height 0; only the tween's completion or
  // Initilize lifts it.
  isBack = true;
  isTouch = isLongPress = isDrag = false;
  tween.Kill();
  tween = Animate(eSwipeObject).MoveLocalY(0, IconBackTime).SetEase(Ease::InBack).OnComplete([this] {
    OnIconBackComplete();
  });
}

void ActivateSkillButton::OnIconBackComplete() { isBack = false; }

Vec2 ActivateSkillButton::GetEventLocalPosition(const PointerEvent& event) const {
  // Brings the event into the node's own space, so travel is measured in the same units as the
  // icon's local height. A transform without an inverse, such as one scaled to zero, falls back to
  // a default Affine.
  return GetNode()->WorldTransform().Inverse().value_or(Affine()).Apply(event.Position);
}

}  // namespace Vantle
