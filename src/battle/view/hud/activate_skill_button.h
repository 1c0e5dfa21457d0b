// The base of the footer's skill buttons: it turns the pointer into presses, clicks, long presses and flicks.
#pragma once

#include "battle/view/hud/skill_button_parts.h"
#include "core/enums/shared_enums.h"
#include "engine/input/pointer.h"

namespace Vantle {

class BattleConductor;

class ActivateSkillButton : public Component, public PointerHandler, public DragHandler {
 public:
  static constexpr float LONG_PRESS_TIME = 1.5f;

  bool Disabled = false;

  void Bind(Binder& bind) override;
  virtual void Initilize();
  void SetLockSwipeUp(bool value) { isLockSwipeUp = value; }
  void SetLockSwipeDown(bool value) { isLockSwipeDown = value; }
  // In the screen's space.
  Vec3 GaugePosition() const { return eGaugePosition->WorldPosition(); }

  void SetActiveSkillValue(float value, bool animation) { eActiveSkillGauge->SetValue(value, animation); }
  float ActiveSkillValue() const { return eActiveSkillGauge->Value(); }
  bool IsActiveSkillMax() const { return eActiveSkillGauge->IsMax(); }
  void ShowActiveSkillComboCount(int comboCount) { activeSkillCombo.Show(SpriteFor(SkillComboCountList, comboCount)); }
  void HideActiveSkillComboCount() { activeSkillCombo.Close(); }
  void ShowChargeSkillLabel(bool flag);
  // While auto-play holds the buttons, a full gauge keeps its gold ring but no longer asks for a flick.
  void ShowFlickHints(bool shown);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  // The gestures.
  virtual void PointerDown() {}
  virtual void PointerUp() {}
  virtual void Drag() {}
  virtual void Click() {}
  virtual void LongPress() {}
  virtual void LongPressEnd() {}
  virtual void SwipeUp() {}
  virtual void SwipeDown() {}
  // Takes back the flicks that the touch had opened.
  virtual void SwipeEnd();

  void WatchActiveSkillGauge();
  void OnGagueMax() { eGaugeMaxEffect->SetActive(true); }
  void OnGagueNotMax() { eGaugeMaxEffect->SetActive(false); }
  void OpenSwipeUp();
  void ShowAttribute(Attribute attribute);

  Ref<BattleConductor> eInGameScreen;
  std::vector<SpritePtr> SkillComboCountList;  // By count.
  Ref<Image> eCharacterIcon;
  Ref<CircleGauge> eActiveSkillGauge;
  SkillRail activeSkillRail;
  bool enableSwipeDown = false;

 private:
  void OnUpdate() override;
  void OnSwipeUp();
  void OnSwipeDown();
  void OnClick();
  void OnLongPress();
  void OnLongPressEnd();
  void BackIcon();
  void OnIconBackComplete();
  Vec2 GetEventLocalPosition(const PointerEvent& event) const;

  Ref<Node> eSwipeObject;  // Follows the finger.
  Ref<Node> eGaugePosition;
  Ref<Node> eGaugeMaxEffect;
  Ref<Image> eAttributeIcon;
  std::vector<SpritePtr> ATTRIBUTE_SPRITES;
  SkillComboCounter activeSkillCombo;
  Ref<Animator> eChargeSillLabel;     // Optional.
  std::vector<Ref<Node>> flickHints;  // The glows and tags of full gauges.
  // Vertical travel: what fires a flick, and what is too far for a click.
  float swipeUpMax = 0;
  float swipeDownMax = 0;
  float clickableDistance = 0;

  float defaultY = 0;
  Vec2 startPosition;
  float pressTime = 0;
  bool isTouch = false;
  bool isLongPress = false;
  bool isDrag = false;
  bool isBack = false;  // The icon is on its way back, and the pointer is ignored.
  bool enableSwipeUp = false;
  bool isLockSwipeUp = false;
  bool isLockSwipeDown = false;
  Tween tween;
};

}  // namespace Vantle
