// Asks what is under a point, and what a player could see and touch.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace Vantle {

struct TouchHit {
  Ref<Node> Target;    // The topmost graphic that takes touches, if any.
  Ref<Node> Pressed;   // The nearest node from there up that handles presses; none in a group that is not interactable.
  Ref<Node> Dragged;   // The same for drags.
  Ref<Node> Scrolled;  // The same for the wheel.
};

TouchHit HitTest(Vec2 point);

struct TouchTarget {
  Ref<Node> Receiver;
  Vec2 Point;  // Where a touch reaches it.
};

// Every node that a press or a drag can reach now, front to back.
std::vector<TouchTarget> TouchTargets();

struct VisibleText {
  Ref<Node> Owner;
  std::string Text;  // Without markup.
  Rect Bounds;       // The part on screen; empty for a text that is clipped away, as in a scrolled list.
};

// The labels that are active and not transparent, front to back. They may be covered by something else.
std::vector<VisibleText> VisibleTexts();

}  // namespace Vantle
