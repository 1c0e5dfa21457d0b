// Picks a number by dragging a knob along a track.
#pragma once

#include "engine/input/pointer.h"
#include "engine/widgets/image.h"

namespace Vantle {

class Slider : public Component, public PointerHandler, public DragHandler {
 public:
  float MinValue = 0;
  float MaxValue = 1;
  bool WholeNumbers = false;
  bool Interactable = true;  // Off, and without a knob, it is a progress bar.
  Handler<void(float)> OnValueChanged;

  void Bind(Binder& bind) override;
  float Value() const { return value; }
  // Clamps, and raises the event when the value changes.
  void SetValue(float newValue);

  void OnPointerDown(const PointerEvent& event) override { MoveTo(event.Position); }
  void OnDrag(const PointerEvent& event) override { MoveTo(event.Position); }

 protected:
  void OnBuilt() override;

 private:
  void OnLateUpdate() override { ShowValue(); }
  void MoveTo(Vec2 screenPoint);
  void ShowValue();

  float value = 0;
  SpritePtr track;
  SpritePtr bar;
  SpritePtr knob;
  Ref<Image> barImage;
  Ref<Node> knobNode;
};

}  // namespace Vantle
