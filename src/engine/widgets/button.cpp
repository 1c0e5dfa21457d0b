/*
 * Turns presses and clicks on a node into a swelling picture and an event, and adds an on/off
 * state for toggles. Binding fills the fields, then OnBuilt makes the icon and caption from them.
 * A click counts only after a press that has not left the button since, which isTouched remembers.
 */
#include "engine/widgets/button.h"

#include "engine/layout/binder.h"
#include "engine/widgets/sizing.h"

namespace Vantle {
namespace {

constexpr float PressedScale = 1.1f;
constexpr float PressSeconds = 0.1f;

}  // namespace

VANTLE_COMPONENT(Button)
VANTLE_COMPONENT(Toggle)
VANTLE_ELEMENT("button", Image, Button)
VANTLE_ELEMENT("toggle", Image, Toggle)

void Button::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_OPTIONAL(image, caption, label, font, labelColor, labelOutline, labelPadding, icon, iconSize, iconPos, disabled,
                back, tweenAnimation);
  bind.Event("click", onClick);
}

void Button::OnBuilt() {
  if (!image) image = GetComponent<Image>();
  if (icon) {
    const Ref<Node> picture = Image::Create("Icon", GetNode(), icon)->GetNode();
    // The icon's size is its height, and the width follows: a 64 by 128 sprite with iconSize 32
    // becomes 16 by 32.
    if (iconSize > 0) picture->SetSize(picture->Size() * (iconSize / icon->Height()));
    picture->AnchoredPosition = iconPos;
    picture->SetAsFirstSibling();
  }
  // The caption must exist before the button is disabled, or it would not be dimmed. The colours
  // are left alone when the layout does not disable it.
  if (label) SetCaption(*label);
  if (disabled) SetDisabled(true);
}

void Button::OnCreate() {
  if (!image) image = GetComponent<Image>();
}

void Button::BuildCaption() {
  caption = Label::Create("Caption", GetNode());
  caption->Style.Size = font;
  caption->Style.Weight = FontWeight::ExtraBold;
  caption->Style.LineHeight = 1.15f;
  caption->Color = labelColor;
  caption->OutlineWidth = labelOutline;
  // With both automatic sizes off the text is fitted into the padded box instead of resizing its
  // node.
  caption->AutoWidth = caption->AutoHeight = false;
  StretchInside(*caption->GetNode(), labelPadding);
  caption->GetNode()->SetSiblingIndex(icon ? 1 : 0);
}

void Button::SetCaption(std::string text) {
  if (!caption) BuildCaption();
  caption->Text = std::move(text);
}

void Button::SetDisabled(bool value) {
  disabled = value;
  if (image) image->Color = disabled ? Color::FromHex(DISABLED_COLOR) : Color::White;
  if (caption) caption->Color.a = disabled ? 0.6f : 1;
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
  if (disabled) return;
  isTouched = true;
  AnimateScale(PressedScale);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (disabled || !isTouched) return;
  isTouched = false;
  // Released first: the click may destroy the button, or throw.
  AnimateScale(1);
  OnClick();
}

// Clearing the flag makes a later click without a new press count for nothing, and shrinks the
// picture only if it was pressed.
void Button::OnPointerExit(const PointerEvent& /*event*/) {
  if (std::exchange(isTouched, false)) AnimateScale(1);
}

void Button::AnimateScale(float scale) {
  if (!tweenAnimation || !image) return;
  // Only one tween may write the scale at a time. The new one starts from whatever scale the
  // picture then has.
  tweener.Kill();
  tweener = Animate(image).Scale(scale, PressSeconds);
}

void CheckFaces::Bind(Binder& bind) {
  bind.Optional("on", On);
  bind.Optional("off", Off);
  bind.Optional("onLabelColor", OnLabelColor);
}

void CheckFaces::Show(const Button& button, bool isOn, Color offLabelColor) const {
  // With only one of the two sprites given, the other state clears the picture's sprite.
  if (const Ref<Image> face = button.GetImage(); face && (On || Off)) face->Sprite = isOn ? On : Off;
  if (const Ref<Label> caption = button.Caption()) {
    // The caption's alpha is kept, because SetDisabled uses it for dimming.
    caption->Color = (isOn ? OnLabelColor.value_or(offLabelColor) : offLabelColor).WithAlpha(caption->Color.a);
  }
}

void Toggle::Bind(Binder& bind) {
  Button::Bind(bind);
  faces.Bind(bind);
  bind.Optional("checked", isOn);
  bind.Event("change", OnValueChanged);
}

void Toggle::OnBuilt() {
  // Must come first: it finds the picture and builds the caption that the faces are shown on.
  Button::OnBuilt();
  faces.Show(*this, isOn, labelColor);
}

void Toggle::SetOn(bool value) {
  if (value == isOn) return;
  // State and looks change before the event, so a handler already sees the new value.
  isOn = value;
  faces.Show(*this, isOn, labelColor);
  OnValueChanged(isOn);
}

void Toggle::OnClick() {
  // The change event is therefore raised before the click event.
  SetOn(!isOn);
  Button::OnClick();
}

}  // namespace Vantle
