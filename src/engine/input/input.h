// The one way in for the pointer and the keyboard. The window feeds it, and so can a test, between two frames.
#pragma once

#include <optional>
#include <string_view>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Vantle {

enum class KeyCode { Back, Tab, Enter, Backspace, Delete, Left, Right, Home, End };

// A component that can hold the keyboard focus.
class TextReceiver {
 public:
  virtual void OnText(std::string_view text) = 0;
  // What an input method shows before the player commits it; empty when that ends.
  virtual void OnComposition(std::string_view text) = 0;
  virtual void OnKey(KeyCode key) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~TextReceiver() = default;
};

class Input {
 public:
  // Positions are in screen units. Each call runs the handlers before it returns, and logs what they throw.
  static void PointerDown(Vec2 position);
  static void PointerMove(Vec2 position);
  static void PointerUp(Vec2 position);
  static void Tap(Vec2 position);
  static void Wheel(Vec2 position, float notches);
  static void KeyDown(KeyCode key);
  static void TypeText(std::string_view text);
  static void Compose(std::string_view text);

  // For updates: these hold throughout the frame that follows the event.
  static bool WasKeyPressed(KeyCode key);
  static bool WasPointerPressed();

  // How far a press must travel to become a drag.
  static void SetDragThreshold(float distance);

  static Vec2 PointerPosition();
  // Counts the presses that reached a handler.
  static int AcceptedPresses();

  // The component must be a TextReceiver. Null for none.
  static void SetFocus(const Ref<Component>& receiver);
  static Ref<Component> Focus();
};

// While this is disabled, touches pass through its node and all descendants.
class InputSwitch : public Component {
 public:
  static constexpr bool AddedWhenBound = true;
};

}  // namespace Vantle
