// A picture, with an optional caption and icon, that swells while it is pressed and raises a click.
#pragma once

#include "engine/input/pointer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace Vantle {

class Button : public Component, public PointerHandler {
 public:
  static constexpr int DISABLED_COLOR = 0x808080;

  Handler<void()> onClick;

  void Bind(Binder& bind) override;

  // Greyed out and deaf to touches.
  bool Disabled() const { return disabled; }
  void SetDisabled(bool value);
  // The face: the node's own picture unless the layout binds another.
  Ref<Image> GetImage() const { return image; }
  // None unless the layout gives the button a label.
  Ref<Label> Caption() const { return caption; }
  void SetCaption(std::string text);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  bool AnswersBackKey() const override { return back && !disabled; }
  virtual void OnClick() { onClick(); }

 protected:
  void OnBuilt() override;
  void OnCreate() override;

  Ref<Image> image;
  Vantle::Color labelColor = Color::FromHex(0xfffaf0);

 private:
  void AnimateScale(float scale);
  void BuildCaption();

  Ref<Label> caption;
  std::optional<std::string> label;
  float font = 32;
  float labelOutline = 0;
  Insets labelPadding{16, 0, 16, 0};
  SpritePtr icon;
  float iconSize = 0;
  Vec2 iconPos;
  bool disabled = false;
  bool back = false;  // Closes what it is on, or leaves the page: the back key taps it.
  bool tweenAnimation = true;
  bool isTouched = false;
  Tween tweener;
};

// The two looks of a button that is either on or off.
struct CheckFaces {
  SpritePtr On;
  SpritePtr Off;
  std::optional<Color> OnLabelColor;

  void Bind(Binder& bind);
  void Show(const Button& button, bool isOn, Color offLabelColor) const;
};

// A button that flips at each click.
class Toggle : public Button {
 public:
  Handler<void(bool)> OnValueChanged;

  void Bind(Binder& bind) override;
  bool IsOn() const { return isOn; }
  // Raises the event when the value changes.
  void SetOn(bool value);
  void OnClick() override;

 protected:
  void OnBuilt() override;

 private:
  CheckFaces faces;
  bool isOn = false;
};

}  // namespace Vantle
