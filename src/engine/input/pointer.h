// What a component derives from to hear the pointer. An event goes to the topmost graphic that takes touches, and from
// there up the tree to the nearest node with an enabled handler.
#pragma once

#include "engine/math/vector.h"

namespace Vantle {

class Node;

// In screen units: origin at the centre, y up.
struct PointerEvent {
  Vec2 Position;
  Vec2 PressPosition;
  Vec2 Delta;  // Since the previous event.
};

// The pointer is a finger: it enters when it comes down, and exits when it is lifted.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Goes to whoever was pressed, wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // Follows the up when the pointer is still over the pressed node and no drag began.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  // Whether the back key may tap it: a close, no or back button that is enabled.
  virtual bool AnswersBackKey() const { return false; }

 protected:
  ~PointerHandler() = default;
};

// A drag takes the pointer away from a pressed descendant, which gets its exit and up at once.
class DragHandler {
 public:
  virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  // Positive away from the user.
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

// Narrows the rectangle in which its node takes touches.
class HitFilter {
 public:
  virtual bool AcceptsPoint(Vec2 screenPoint) const = 0;

 protected:
  ~HitFilter() = default;
};

// Whether a component of the node itself listens for presses or drags.
bool HandlesPointer(const Node& node);

}  // namespace Vantle
