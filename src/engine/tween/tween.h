// Values that change over time. Inside a component:
//
//   fade = Animate(image).Fade(0, 0.2f).SetEase(Ease::OutQuart).OnComplete([this] { Hide(); });
//   Sequence().Append(Animate().Scale(1.05f, 0.1f)).Append(Animate().Scale(1, 0.1f)).SetLoops(-1);
//
// A tween first moves in the frame after the one that made it, and reads its start value then. Nothing completes
// inside the call that makes it, not even with a length of zero.
#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "base/handler.h"
#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace Vantle {

class TweenState;

// A handle. On an empty one, or once the tween has ended, every operation does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  // Neither completed nor killed; it may be paused.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const;

  Tween SetEase(Ease ease) const;  // Out-quad unless set; linear for a sequence.
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count) const;  // -1: without end.
  Tween UseRealTime() const;
  // Shows the tween only so many times a second of its own time, at whole multiples of the interval; it still ends on
  // time. Slow ambient motion then leaves the frames between alone.
  Tween SetRate(float perSecond) const;
  Tween OnStart(Handler<void()> callback) const;
  Tween OnUpdate(Handler<void()> callback) const;
  Tween OnComplete(Handler<void()> callback) const;
  // For a path: the index of every waypoint, in order, as it is reached or passed.
  Tween OnWaypoint(Handler<void(int)> callback) const;

  // For a sequence, which takes the step over: set the step's delay and loops first.
  Tween Append(const Tween& step) const;
  Tween Join(const Tween& step) const;  // Alongside the step appended last.
  Tween Insert(float time, const Tween& step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Handler<void()> callback) const;

  Tween Pause() const;
  Tween Play() const;
  // Ends it where it is, without completing. Allowed inside its own callbacks.
  void Kill() const;
  // Jumps to the end and runs the callbacks on the way. An endless tween is left alone.
  void Complete() const;

 private:
  std::weak_ptr<TweenState> state;
};

enum class PathType { Straight, CatmullRom };

// Makes tweens of one target, a node or a component; they end with the target, and with the owner if there is one.
// Components get it from Animate(target). A component stands for its node wherever it has no such value itself.
class Tweener {
 public:
  template <class T>
  explicit Tweener(const Ref<T>& target, Component* owner = nullptr) : Tweener(&*target, owner) {}
  template <class T>
  explicit Tweener(T* target, Component* owner = nullptr);

  Tween Fade(float to, float seconds) const;
  Tween Tint(Color to, float seconds) const;
  Tween Fill(float amount, float seconds) const;

  Tween MoveLocal(Vec3 to, float seconds) const;
  Tween MoveLocalX(float x, float seconds) const;
  Tween MoveLocalY(float y, float seconds) const;
  Tween MoveAnchored(Vec2 to, float seconds) const;
  Tween MoveAnchoredX(float x, float seconds) const;
  Tween MoveAnchoredY(float y, float seconds) const;
  Tween MoveWorld(Vec3 to, float seconds) const;
  // From where the node is through the waypoints, at an even speed before easing. A closed path returns to its start.
  Tween PathLocal(std::vector<Vec3> waypoints, float seconds, PathType type = PathType::Straight,
                  bool closed = false) const;
  Tween PathWorld(std::vector<Vec3> waypoints, float seconds, PathType type = PathType::Straight,
                  bool closed = false) const;
  // Swings the anchored position to and fro, `vibrato` times a second, and ends where it began.
  Tween Shake(float seconds, Vec2 strength, int vibrato = 10, bool fadeOut = false) const;

  Tween Scale(Vec3 to, float seconds) const;
  Tween Scale(float to, float seconds) const { return Scale(Vec3::All(to), seconds); }
  Tween ScaleX(float x, float seconds) const;
  Tween ScaleY(float y, float seconds) const;
  Tween Resize(Vec2 size, float seconds) const;
  Tween Rotate(Vec3 eulerAngles, float seconds) const;  // By the numbers: to -720 is two turns.

  // Any number. `member` must belong to the target or the owner.
  Tween Number(float from, float to, float seconds, Handler<void(float)> set) const;
  Tween Number(float& member, float to, float seconds) const;

  // Kills the tweens of this target; for a node, also those of its components. Steps of a sequence are not affected.
  void KillAll() const;

 private:
  static Node* NodeOf(Component* target);
  Tween Launch(std::shared_ptr<TweenState> state) const;
  template <class T>
  Tween Change(T& value, T to, float seconds) const;

  Node* node = nullptr;
  Component* component = nullptr;
  Component* owner = nullptr;
  Color* color = nullptr;
  float* alpha = nullptr;
  float* fill = nullptr;
};

template <class T>
Tweener::Tweener(T* target, Component* owner) : owner(owner) {
  if constexpr (std::same_as<T, Node>) {
    node = target;
  } else {
    component = target;
    node = NodeOf(target);
    if constexpr (requires { color = &target->Color; }) color = &target->Color;
    if constexpr (requires { alpha = &target->Alpha; }) alpha = &target->Alpha;
    if constexpr (requires { fill = &target->FillAmount; }) fill = &target->FillAmount;
  }
}

}  // namespace Vantle
