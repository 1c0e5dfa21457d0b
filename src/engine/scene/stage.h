// The running world: the root of the scene tree and the step that moves everything on by one frame.
#pragma once

#include <exception>
#include <functional>

#include "engine/scene/component.h"

namespace Vantle {

class Stage {
 public:
  // One frame, in this order: starts, scene loads, updates, routines, tweens, animators, starts, late updates, the
  // scene loads asked for in the frame with their starts and late updates, and destruction. An exception is caught at
  // each callback and logged.
  static void Step(float realSeconds);

  // Destroys every node, with its hooks. Call it before the static stores are reset.
  static void Clear();

  // As large as the screen. Its children are the roots of the scenes, back to front.
  static Node& Root();

  // An owner for delayed calls and routines that belong to no scene. It outlives every scene load.
  static Ref<Component> Host();

  // The first component of a class in the loaded scenes, inactive nodes included. It walks the tree: keep the result.
  template <class T>
  static Ref<T> FindFirst() {
    return Root().GetComponentInChildren<T>();
  }

  static void SetApplicationPaused(bool paused);

  // Asks the frame loop to end.
  static void Quit();
  static bool IsQuitting();
};

// Runs a callback of the game and logs what it throws, so that one fault does not end the frame. False if it threw.
// What it throws is also told to the failure listener, so that no one is left waiting for a callback that died.
bool RunGuarded(const std::function<void()>& callback);
// The same for a caller that reports the failure itself: it is logged, but not told to the listener.
bool RunLogged(const std::function<void()>& callback);

// Hears each exception that RunGuarded stopped, once it is logged. Null for none. What the listener throws is only
// logged.
void SetFailureListener(std::function<void(const std::exception&)> listener);

// While its owner lives, hears each exception that RunGuarded stopped before the failure listener does. A part of the
// game that can put right what the throw cut short returns true, and the listener is then not told. One at a time:
// a new claim takes the place of the last.
using FailureClaim = std::function<bool(const std::exception&)>;
void SetFailureClaim(Ref<Component> owner, FailureClaim claim);

}  // namespace Vantle
