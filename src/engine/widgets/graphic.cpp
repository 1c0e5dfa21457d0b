/*
 * Binds what drawn components share, and decides which of them take touches.
 */
#include "engine/widgets/graphic.h"

#include "engine/input/pointer.h"
#include "engine/layout/binder.h"

namespace Vantle {

void Graphic::Bind(Binder& bind) {
  Component::Bind(bind);
  bind.Optional("color", Color);
  bind.Optional("holdBeneath", HoldBeneath);
  BIND_OPTIONAL(RaycastTarget, touch, touchMargin);
}

// An explicit touch setting wins, even a false one over a pointer handler on the node.
void Graphic::OnBuilt() { RaycastTarget = touch.value_or(RaycastTarget || HandlesPointer(*GetNode())); }

// A margin of 10 makes a 100 by 40 rectangle 120 by 60.
Rect Graphic::TouchRect() const {
  const Rect rect = GetNode()->LocalRect();
  const Vec2 margin{touchMargin, touchMargin};
  return Rect::FromCorners(rect.Min() - margin, rect.Max() + margin);
}

}  // namespace Vantle
