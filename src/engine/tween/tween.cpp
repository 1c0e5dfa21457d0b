/*
 * Passes the calls on a handle to the state behind it. A handle holds only a weak pointer, so the
 * methods lock it first and do nothing when the state is gone. Copies of a handle share one state,
 * which is why const setters can change the tween and return a copy for chaining.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/tween/tween_state.h"

namespace Vantle {
namespace {

// T is deduced from both the member and the value, so their types must match exactly: an int for a
// float member does not compile.
template <class T>
void SetIfAlive(const std::weak_ptr<TweenState>& state, T TweenState::*member, T value) {
  if (const auto live = state.lock()) (*live).*member = std::move(value);
}

std::shared_ptr<SequenceState> AsSequence(const std::weak_ptr<TweenState>& state) {
  const auto live = state.lock();
  auto sequence = std::dynamic_pointer_cast<SequenceState>(live);
  // A state that is gone gives null quietly; a living one that is no sequence breaks the
  // requirement.
  Require(sequence || !live, "only a sequence takes steps");
  return sequence;
}

}  // namespace

bool Tween::IsActive() const {
  const auto live = state.lock();
  return live && !live->IsOver();
}

bool Tween::IsPlaying() const { return IsActive() && !state.lock()->Paused; }

Tween Tween::SetEase(Ease ease) const {
  SetIfAlive(state, &TweenState::Curve, ease);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  SetIfAlive(state, &TweenState::Delay, seconds);
  return *this;
}

Tween Tween::SetLoops(int count) const {
  SetIfAlive(state, &TweenState::Loops, count == 0 ? 1 : count);
  return *this;
}

Tween Tween::SetRate(float perSecond) const {
  SetIfAlive(state, &TweenState::Rate, perSecond > 0 ? perSecond : 0);
  return *this;
}

Tween Tween::UseRealTime() const {
  SetIfAlive(state, &TweenState::RealTime, true);
  return *this;
}

Tween Tween::OnStart(Handler<void()> callback) const {
  SetIfAlive(state, &TweenState::OnStart, std::move(callback));
  return *this;
}

Tween Tween::OnUpdate(Handler<void()> callback) const {
  SetIfAlive(state, &TweenState::OnUpdate, std::move(callback));
  return *this;
}

Tween Tween::OnComplete(Handler<void()> callback) const {
  SetIfAlive(state, &TweenState::OnComplete, std::move(callback));
  return *this;
}

Tween Tween::OnWaypoint(Handler<void(int)> callback) const {
  SetIfAlive(state, &TweenState::OnWaypoint, std::move(callback));
  return *this;
}

Tween Tween::Append(const Tween& step) const {
  // An empty or expired step locks to null, which the sequence ignores.
  if (const auto sequence = AsSequence(state)) sequence->Append(step.state.lock());
  return *this;
}

Tween Tween::Join(const Tween& step) const {
  if (const auto sequence = AsSequence(state)) sequence->Join(step.state.lock());
  return *this;
}

Tween Tween::Insert(float time, const Tween& step) const {
  if (const auto sequence = AsSequence(state)) sequence->Insert(time, step.state.lock());
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  // This pointer alone keeps the new state alive until the sequence takes its share, as the handle
  // is weak. The state is never launched; only the sequence moves it.
  const auto interval = std::make_shared<TweenState>(seconds);
  return Append(Tween(interval));
}

Tween Tween::AppendCallback(Handler<void()> callback) const {
  const auto instant = std::make_shared<TweenState>(0.0f);
  // With a length of zero it completes as soon as the sequence reaches its start.
  return Append(Tween(instant).OnComplete(std::move(callback)));
}

Tween Tween::Pause() const {
  SetIfAlive(state, &TweenState::Paused, true);
  return *this;
}

Tween Tween::Play() const {
  SetIfAlive(state, &TweenState::Paused, false);
  return *this;
}

// Only marks the state; AdvanceAll drops it from the running list later.
void Tween::Kill() const { SetIfAlive(state, &TweenState::Killed, true); }

void Tween::Complete() const {
  const auto live = state.lock();
  // A sequence that holds an endless step has no finite length either.
  if (!live || !std::isfinite(live->TotalLength())) return;
  // A paused state would stop in FinishLoop before completing.
  live->Paused = false;
  // The total includes the delay, which AdvanceTo takes off again: delay 0.5 and 3 loops of 2
  // seconds give 6.5.
  live->AdvanceTo(live->TotalLength());
}

}  // namespace Vantle
