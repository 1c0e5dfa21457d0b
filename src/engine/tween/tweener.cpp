/*
 * Builds tweens from a start value that is read late and a write that is repeated with each step.
 * Most methods pair a reader with a writer through MakeProgress, while the two path methods build
 * a PathState instead. Everything ends in Launch, which ties the state to the life of the node,
 * and of the component if there is one, before handing it to TweenState with the owner. KillAll
 * later asks by one of those same lives.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/stage.h"
#include "engine/tween/path_state.h"

namespace Vantle {
namespace {

// Reads a value when it starts, and hands it to `show` with the eased progress from then on.
template <class Read, class Show>
class ProgressState : public TweenState {
 public:
  ProgressState(float seconds, Read read, Show show)
      : TweenState(seconds), read(std::move(read)), show(std::move(show)) {}

 private:
  void ReadStartValues() override { start = read(); }
  // Interpolates from the stored start, not from the value as it now is, so steps do not add up:
  // from 10 to 30, a progress of 0.25 gives 15 however often it is shown.
  void Seek(double time) override { show(start, EasedProgress(time)); }

  Read read;
  Show show;
  std::invoke_result_t<Read> start{};
};

template <class Read, class Show>
std::shared_ptr<TweenState> MakeProgress(float seconds, Read read, Show show) {
  return std::make_shared<ProgressState<Read, Show>>(seconds, std::move(read), std::move(show));
}

// T is deduced from the getter, the setter and `to` alike, so all three must agree on the type
// exactly.
template <class T>
std::shared_ptr<TweenState> ChangeProperty(Node* node, T (Node::*get)() const, void (Node::*set)(T), T to,
                                           float seconds) {
  return MakeProgress(
      seconds, [=] { return (node->*get)(); }, [=](T from, float t) { (node->*set)(Lerp(from, to, t)); });
}

// The other axes are left to whoever else moves them.
std::shared_ptr<TweenState> ChangeAxis(Node* node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3),
                                       float Vec3::*axis, float to, float seconds) {
  return MakeProgress(
      seconds, [=] { return (node->*get)().*axis; },
      [=](float from, float t) {
        // Read anew in each step: a vector kept from the start would undo what another tween has
        // since done to the other axes.
        Vec3 position = (node->*get)();
        position.*axis = Lerp(from, to, t);
        (node->*set)(position);
      });
}

}  // namespace

Node* Tweener::NodeOf(Component* target) { return &*Deref(target).GetNode(); }

// Both lives must be recorded before the state is moved away in the last line.
Tween Tweener::Launch(std::shared_ptr<TweenState> state) const {
  state->TargetNode = node->Life();
  if (component) state->TargetComponent = component->Life();
  return TweenState::Launch(std::move(state), owner);
}

// Holds a reference to the value, so the value must stay at its address for as long as the tween
// can write to it.
template <class T>
Tween Tweener::Change(T& value, T to, float seconds) const {
  return Launch(MakeProgress(
      seconds, [&value] { return value; }, [&value, to](T from, float t) { value = Lerp(from, to, t); }));
}

// Looks for something to fade in order: an alpha of its own, then the alpha of a colour, then the
// node's. Each is a reference that the tween writes through.
Tween Tweener::Fade(float to, float seconds) const {
  if (alpha) return Change(*alpha, to, seconds);
  return Change(color ? color->a : AlphaOf(*node), to, seconds);
}

// A colour that the tweener already holds wins over the one that the node has bound under this
// name.
Tween Tweener::Tint(Color to, float seconds) const {
  return Change(Deref(color ? color : FindBoundValue<Color>(*node, "color"), "a colour to tween"), to, seconds);
}

Tween Tweener::Fill(float amount, float seconds) const {
  return Change(Deref(fill ? fill : FindBoundValue<float>(*node, "fill"), "a fill to tween"), amount, seconds);
}

Tween Tweener::MoveLocal(Vec3 to, float seconds) const {
  return Launch(ChangeProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds));
}

Tween Tweener::MoveLocalX(float x, float seconds) const {
  return Launch(ChangeAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::x, x, seconds));
}

Tween Tweener::MoveLocalY(float y, float seconds) const {
  return Launch(ChangeAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::y, y, seconds));
}

// These tween the field itself, and the single-axis forms only one float of it, so an X and a Y
// tween can run side by side.
Tween Tweener::MoveAnchored(Vec2 to, float seconds) const { return Change(node->AnchoredPosition, to, seconds); }
Tween Tweener::MoveAnchoredX(float x, float seconds) const { return Change(node->AnchoredPosition.x, x, seconds); }
Tween Tweener::MoveAnchoredY(float y, float seconds) const { return Change(node->AnchoredPosition.y, y, seconds); }

Tween Tweener::MoveWorld(Vec3 to, float seconds) const {
  return Launch(ChangeProperty(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds));
}

// The last field of the route tells the two path methods apart: false for waypoints in local
// space, true for world space.
Tween Tweener::PathLocal(std::vector<Vec3> waypoints, float seconds, PathType type, bool closed) const {
  return Launch(
      std::make_shared<PathState>(*node, PathState::Route{std::move(waypoints), type, closed, false}, seconds));
}

Tween Tweener::PathWorld(std::vector<Vec3> waypoints, float seconds, PathType type, bool closed) const {
  return Launch(
      std::make_shared<PathState>(*node, PathState::Route{std::move(waypoints), type, closed, true}, seconds));
}

// Swings along `strength` about the position read at the start. Each swing is half a sine wave:
// 0.5 seconds at a vibrato of 10 makes 5 swings, the first at its peak at t = 0.1 and back at rest
// at 0.2.
Tween Tweener::Shake(float seconds, Vec2 strength, int vibrato, bool fadeOut) const {
  // A whole number of swings makes the wave end at rest, and at least two make it visit both
  // sides.
  const float swings = std::max(2.0f, std::round(seconds * static_cast<float>(vibrato)));
  const auto show = [shaken = node, strength, swings, fadeOut](Vec2 rest, float t) {
    // The end is set to exactly zero, since the sine of a rounded multiple of pi is not, and would
    // leave the node slightly off its place.
    const float swing = t >= 1 ? 0 : std::sin(t * swings * std::numbers::pi_v<float>);
    shaken->AnchoredPosition = rest + strength * (fadeOut ? swing * (1 - t) : swing);
  };
  const auto read = [shaken = node] { return shaken->AnchoredPosition; };
  // The progress must be linear, or the easing would bunch the swings together at one end.
  return Launch(MakeProgress(seconds, read, show)).SetEase(Ease::Linear);
}

Tween Tweener::Scale(Vec3 to, float seconds) const { return Change(node->Scale, to, seconds); }
Tween Tweener::ScaleX(float x, float seconds) const { return Change(node->Scale.x, x, seconds); }
Tween Tweener::ScaleY(float y, float seconds) const { return Change(node->Scale.y, y, seconds); }
// The angles are interpolated as plain numbers: from 350 to 10 turns back through 340 degrees, and
// 370 is the target for the short way on.
Tween Tweener::Rotate(Vec3 eulerAngles, float seconds) const { return Change(node->EulerAngles, eulerAngles, seconds); }
Tween Tweener::Number(float& member, float to, float seconds) const { return Change(member, to, seconds); }

Tween Tweener::Resize(Vec2 size, float seconds) const {
  return Launch(ChangeProperty(node, &Node::Size, &Node::SetSize, size, seconds));
}

// Starts from the given number instead of reading one, and passes each value to `set`, but still
// lives by the node like the other tweens.
Tween Tweener::Number(float from, float to, float seconds, Handler<void(float)> set) const {
  const auto show = [to, set = std::move(set)](float start, float t) { RunGuarded([&] { set(Lerp(start, to, t)); }); };
  return Launch(MakeProgress(
      seconds, [from] { return from; }, show));
}

void Tweener::KillAll() const { TweenState::KillAllOf(component ? component->Life() : node->Life()); }

}  // namespace Vantle
