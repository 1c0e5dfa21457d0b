/*
 * Turns pointer positions into a number and shows that number as the fill of a bar and the place
 * of a knob. A press or drag goes through MoveTo to SetValue, which stores the number and raises
 * the event. The picture is not touched there: ShowValue reads the number back in the late update.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/binder.h"
#include "engine/widgets/sizing.h"

namespace Vantle {
namespace {

// Spans the parent's width in the sprite's own height.
Ref<Image> CreateStrip(std::string name, const Ref<Node>& parent, SpritePtr sprite, float inset) {
  Ref<Image> strip = Image::Create(std::move(name), parent, std::move(sprite));
  Node& node = *strip->GetNode();
  node.AnchorMin.x = 0;
  node.AnchorMax.x = 1;
  node.SizeDelta.x = -2 * inset;
  return strip;
}

}  // namespace

VANTLE_COMPONENT(Slider)
VANTLE_ELEMENT("slider", Image, Slider)

void Slider::Bind(Binder& bind) {
  Component::Bind(bind);
  bind.Optional("min", MinValue);
  bind.Optional("max", MaxValue);
  bind.Optional("whole", WholeNumbers);
  bind.Optional("interactable", Interactable);
  BIND_FIELDS(track, bar);
  BIND_OPTIONAL(value, knob, barImage, knobNode);
  bind.Event("change", OnValueChanged);
}

void Slider::OnBuilt() {
  CreateStrip("Track", GetNode(), track, 0);
  // A track 40 high and a bar 30 high give an inset of 5, so the bar is 10 narrower than the
  // slider.
  barImage = CreateStrip("Bar", GetNode(), bar, (Deref(track).Height() - Deref(bar).Height()) / 2);
  if (knob) knobNode = Image::Create("Knob", GetNode(), knob)->GetNode();
}

void Slider::SetValue(float newValue) {
  if (std::isnan(newValue)) return;
  // Rounding comes before the limits, so a fractional limit still holds: with a maximum of 2.5,
  // 2.5 rounds to 3 and ends as 2.5.
  newValue = std::max(MinValue, std::min(WholeNumbers ? std::round(newValue) : newValue, MaxValue));
  // Stored before the event, so a listener that asks for Value() gets the new number.
  if (std::exchange(value, newValue) != newValue) OnValueChanged(value);
}

void Slider::MoveTo(Vec2 screenPoint) {
  const Rect rect = GetNode()->LocalRect();
  if (!Interactable || rect.IsEmpty()) return;
  SetValue(Lerp(MinValue, MaxValue, (ToLocalPoint(*GetNode(), screenPoint).x - rect.x) / rect.width));
}

void Slider::ShowValue() {
  // The limits are public and can change without SetValue, so the share is clamped again; an empty
  // range gives 0 instead of a division by zero.
  const float share = MaxValue > MinValue ? std::clamp((value - MinValue) / (MaxValue - MinValue), 0.0f, 1.0f) : 0;
  if (barImage) barImage->FillAmount = share;
  // In a slider 300 wide, a knob 40 wide travels from -140 to 140.
  if (knobNode) knobNode->AnchoredPosition.x = (share - 0.5f) * (GetNode()->Width() - knobNode->Width() / 2);
}

}  // namespace Vantle
