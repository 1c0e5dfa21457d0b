// Scrolls its content, the first child, up and down: by dragging, with inertia and elastic ends, or by the wheel.
// The content hangs from the top edge, so its anchored y is the distance scrolled. Disable the component to lock it.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Vantle {

class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  bool Elastic = true;
  float Elasticity = 0.1f;  // About the seconds that it takes to spring back.
  bool Inertia = true;
  float DecelerationRate = 0.135f;     // The share of the speed that is left after a second.
  float Sensitivity = 1;               // Of the wheel.
  Handler<void(Vec2)> OnValueChanged;  // The content's anchored position, in any frame in which it has moved.

  void Bind(Binder& bind) override;

  Ref<Node> Content() const { return content; }
  Ref<Node> Viewport() const { return GetNode(); }
  // It shows by itself while there is something to scroll.
  Ref<Node> Scrollbar() const { return scrollbar; }

  float Offset() const { return content->AnchoredPosition.y; }
  float MaxOffset() const;
  // Clamps, and stops any movement.
  void ScrollTo(float offset);
  void ScrollToTop() { ScrollTo(0); }
  // Scrolls as little as it takes to show a descendant.
  void Reveal(const Node& node);

  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  void OnBuilt() override;
  void OnDisable() override;

 private:
  void OnLateUpdate() override;
  void Coast(float seconds);
  void PlaceScrollbar();
  float Clamped(float offset) const;

  Ref<Node> content;
  Ref<Node> scrollbar;
  bool dragging = false;
  float dragOrigin = 0;  // The offset less the pointer's height.
  float velocity = 0;
  float wheelRemainder = 0;
  float lastOffset = 0;
};

}  // namespace Vantle
