#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/static_store.h"
#include "engine/input/hit_test.h"
#include "engine/layout/binder.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"

namespace Vantle {
namespace {

// A fast move is cut into steps of at most this length, far less than a board cell.
constexpr float LongestMoveStep = 20;
constexpr float LongestMove = 2000;

struct InputState {
  float DragThreshold = 12;
  bool IsDown = false;
  bool IsDragging = false;
  PointerEvent Event;
  Ref<Node> Pressed;
  Ref<Node> Dragged;
  std::vector<Ref<Node>> Entered;  // The target and its ancestors, innermost first.
  Ref<Component> Focus;
  int AcceptedPresses = 0;
  bool IsBackWaiting = false;  // A back key came while the finger was down.
  // The frames in which updates see the events.
  std::int64_t PressFrame = -1;
  std::map<KeyCode, std::int64_t> KeyFrames;
};

StaticStore<InputState> inputState;

// Calls every enabled listener of one node. Any of them may destroy the others.
template <class Listener, class Argument>
void Send(const Ref<Node>& node, void (Listener::*method)(Argument), std::decay_t<Argument> argument) {
  if (!node) return;
  std::vector<Ref<Component>> components;
  for (const auto& component : node->Components()) components.emplace_back(component.get());
  for (const Ref<Component>& component : components) {
    auto* listener = dynamic_cast<Listener*>(component.Get());
    if (listener != nullptr && component->IsEnabled()) RunGuarded([&] { (listener->*method)(argument); });
  }
}

template <class Listener>
void Send(const Ref<Node>& node, void (Listener::*method)(const PointerEvent&)) {
  Send(node, method, inputState->Event);
}

void SendToFocus(const std::function<void(TextReceiver&)>& call) {
  if (auto* receiver = dynamic_cast<TextReceiver*>(inputState->Focus.Get())) RunGuarded([&] { call(*receiver); });
}

void Hover(const TouchHit& hit) {
  std::vector<Ref<Node>> now;
  for (Ref<Node> node = hit.Pressed; node; node = node->Parent()) now.push_back(node);
  const std::vector<Ref<Node>> before = std::exchange(inputState->Entered, now);
  const auto isIn = [](const auto& nodes, const Ref<Node>& node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
  };
  for (const Ref<Node>& node : before) {
    if (!isIn(now, node)) Send(node, &PointerHandler::OnPointerExit);
  }
  for (const Ref<Node>& node : now) {
    if (!isIn(before, node)) Send(node, &PointerHandler::OnPointerEnter);
  }
}

void BeginDrag() {
  InputState& state = *inputState;
  state.IsDragging = true;
  // The exit comes first, so that the up is not taken for a short tap.
  Hover({});
  if (state.Pressed != state.Dragged) Send(std::exchange(state.Pressed, nullptr), &PointerHandler::OnPointerUp);
  Send(state.Dragged, &DragHandler::OnBeginDrag);
}

void StepPointer(Vec2 position) {
  InputState& state = *inputState;
  state.Event.Delta = position - state.Event.Position;
  state.Event.Position = position;
  if (!state.IsDragging && state.Dragged && (position - state.Event.PressPosition).Length() >= state.DragThreshold)
    BeginDrag();
  if (state.IsDragging) {
    Send(state.Dragged, &DragHandler::OnDrag);
  } else {
    Hover(HitTest(position));
  }
}

}  // namespace

VANTLE_COMPONENT(InputSwitch)

void Input::PointerDown(Vec2 position) {
  InputState& state = *inputState;
  if (state.IsDown) PointerUp(state.Event.Position);
  state.IsDown = true;
  state.PressFrame = Time::Frame() + 1;
  state.Event = {position, position, {}};

  const TouchHit hit = HitTest(position);
  if (state.Focus && state.Focus->GetNode() != hit.Pressed) SetFocus(nullptr);
  state.Pressed = hit.Pressed;
  state.Dragged = hit.Dragged;
  if (hit.Pressed || hit.Dragged) ++state.AcceptedPresses;
  Hover(hit);
  Send(hit.Pressed, &PointerHandler::OnPointerDown);
  Send(hit.Dragged, &DragHandler::OnInitializePotentialDrag);
}

void Input::PointerMove(Vec2 position) {
  InputState& state = *inputState;
  const Vec2 from = state.Event.Position;
  if (!state.IsDown) {
    state.Event.Position = position;
    return;
  }
  const int steps = static_cast<int>(std::ceil(std::min((position - from).Length(), LongestMove) / LongestMoveStep));
  for (int step = 1; step <= steps; ++step) {
    StepPointer(Lerp(from, position, static_cast<float>(step) / static_cast<float>(steps)));
  }
}

void Input::PointerUp(Vec2 position) {
  InputState& state = *inputState;
  PointerMove(position);
  if (!std::exchange(state.IsDown, false)) return;

  const Ref<Node> pressed = std::exchange(state.Pressed, nullptr);
  const Ref<Node> dragged = std::exchange(state.Dragged, nullptr);
  const bool wasDragging = std::exchange(state.IsDragging, false);
  const bool isClick = !wasDragging && pressed && HitTest(position).Pressed == pressed;
  Send(pressed, &PointerHandler::OnPointerUp);
  if (isClick && pressed && pressed->IsActiveInHierarchy()) Send(pressed, &PointerHandler::OnPointerClick);
  if (wasDragging) Send(dragged, &DragHandler::OnEndDrag);
  Hover({});
  if (std::exchange(state.IsBackWaiting, false)) KeyDown(KeyCode::Back);
}

void Input::Tap(Vec2 position) {
  PointerDown(position);
  PointerUp(position);
}

void Input::Wheel(Vec2 position, float notches) { Send(HitTest(position).Scrolled, &WheelHandler::OnWheel, notches); }

namespace {

// The back key closes what is on top: it taps the frontmost button that answers it and that a touch can reach now,
// so a popup's close or no button comes before the page's back button, and nothing under a popup is reached.
bool TapBackButton() {
  for (const TouchTarget& target : TouchTargets()) {
    for (const auto& component : target.Receiver->Components()) {
      const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
      if (handler == nullptr || !component->IsEnabled() || !handler->AnswersBackKey()) continue;
      Input::Tap(target.Point);
      return true;
    }
  }
  return false;
}

}  // namespace

void Input::KeyDown(KeyCode key) {
  // While the player is typing, the back key only leaves the field.
  if (key == KeyCode::Back && Focus()) return SetFocus(nullptr);
  // A finger that is down would be lifted where it is by the tap, which would run a half-drawn route or drop a drag:
  // the back key waits for it to come up.
  if (key == KeyCode::Back && inputState->IsDown) {
    inputState->IsBackWaiting = true;
    return;
  }
  // Only a back key that no button answered reaches the page, which may then ask whether to quit.
  if (key == KeyCode::Back && TapBackButton()) return;
  inputState->KeyFrames[key] = Time::Frame() + 1;
  SendToFocus([key](TextReceiver& receiver) { receiver.OnKey(key); });
}

void Input::TypeText(std::string_view text) {
  SendToFocus([text](TextReceiver& receiver) { receiver.OnText(text); });
}

void Input::Compose(std::string_view text) {
  SendToFocus([text](TextReceiver& receiver) { receiver.OnComposition(text); });
}

bool Input::WasKeyPressed(KeyCode key) {
  const auto found = inputState->KeyFrames.find(key);
  return found != inputState->KeyFrames.end() && found->second == Time::Frame();
}

bool Input::WasPointerPressed() { return inputState->PressFrame == Time::Frame(); }
void Input::SetDragThreshold(float distance) { inputState->DragThreshold = distance; }
Vec2 Input::PointerPosition() { return inputState->Event.Position; }
int Input::AcceptedPresses() { return inputState->AcceptedPresses; }
Ref<Component> Input::Focus() { return inputState->Focus; }

void Input::SetFocus(const Ref<Component>& receiver) {
  if (receiver == inputState->Focus) return;
  const Ref<Component> previous = std::exchange(inputState->Focus, receiver);
  if (auto* loser = dynamic_cast<TextReceiver*>(previous.Get())) RunGuarded([loser] { loser->OnFocusLost(); });
}

}  // namespace Vantle
