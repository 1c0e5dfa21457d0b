/*
 * Keeps the running tweens and moves them on. AdvanceAll adds the frame's time to a tween and
 * hands the total to AdvanceTo, which takes off the delay, finishes the loops passed and shows the
 * rest through Seek. A sequence does the same for its steps from its own Seek, so steps leave the
 * running list. Ended tweens are erased only after the round.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/static_store.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"

namespace Vantle {
namespace {

StaticStore<std::vector<std::shared_ptr<TweenState>>> runningTweens;

// A token that was never bound does not count as dead, so a tween without an owner can run.
bool HasDied(const LifeToken& life) { return life.IsBound() && !life.IsAlive(); }

void CallGuarded(const Handler<void()>& callback) {
  if (callback) RunGuarded([&] { callback(); });
}

}  // namespace

Tween TweenState::Launch(std::shared_ptr<TweenState> state, const Component* owner) {
  if (owner) state->owner = owner->Life();
  state->launchFrame = Time::Frame();
  return Tween(runningTweens->emplace_back(std::move(state)));
}

void TweenState::AdvanceAll() {
  // A copy, because callbacks may launch tweens and so grow the list during the loop.
  const auto tweens = *runningTweens;
  for (const auto& tween : tweens) {
    if (tween->InSequence || tween->Paused || tween->launchFrame == Time::Frame()) continue;
    tween->elapsed += tween->RealTime ? Time::RealDelta() : Time::Delta();
    double time = tween->elapsed;
    if (tween->Rate > 0 && time < tween->TotalLength()) {
      // At rate 10, an elapsed time of 0.37 is shown as 0.3; at 0.39 it is 0.3 again and the frame
      // is skipped.
      time = std::floor(time * tween->Rate + Time::Tolerance) / tween->Rate;
      if (time == std::exchange(tween->shown, time)) continue;
    }
    tween->AdvanceTo(time);
  }
  std::erase_if(*runningTweens, [](const auto& tween) { return tween->InSequence || tween->IsOver(); });
}

void TweenState::KillAllOf(const LifeToken& target) {
  for (const auto& tween : *runningTweens) {
    if (!tween->InSequence && (tween->TargetNode == target || tween->TargetComponent == target)) tween->Killed = true;
  }
}

bool TweenState::IsOver() const { return Killed || completed || HasDied(owner) || HasDied(TargetNode); }

double TweenState::TotalLength() const {
  return Loops < 0 ? std::numeric_limits<double>::infinity() : Delay + length * Loops;
}

float TweenState::EasedProgress(double time) const {
  return time >= length ? 1 : Evaluate(Curve, static_cast<float>(time / length));
}

// Any callback may kill, pause or complete the tween, or destroy its target: hence the test after each.
void TweenState::AdvanceTo(double time) {
  time -= Delay;
  if (IsOver() || time < -Time::Tolerance) return;
  if (!std::exchange(started, true)) {
    CallGuarded(OnStart);
    if (IsOver()) return;
    // Read once only: after a Reset, OnStart runs again but the start values stay.
    if (!std::exchange(hasStartValues, true)) ReadStartValues();
  }
  while (time + Time::Tolerance >= length * (loopsDone + 1)) {
    // An endless tween of zero length would never leave this loop, so it finishes one loop per
    // call.
    if (!FinishLoop() || (length == 0 && Loops < 0)) return;
  }
  // With length 2 and time 5, two loops are done and this shows 1. The first loop skips the
  // product, since an infinite length times 0 is not a number.
  Seek(std::max(0.0, loopsDone == 0 ? time : time - length * loopsDone));
  if (!IsOver()) CallGuarded(OnUpdate);
}

// True when another loop follows.
bool TweenState::FinishLoop() {
  Seek(length);
  // A pause from within Seek leaves the loop uncounted, so its end is sought again after Play.
  if (IsOver() || Paused) return false;
  if (Loops < 0 || loopsDone + 1 < Loops) {
    ++loopsDone;
    Rewind();
    return true;
  }
  // Taken out for the call, so that completing the tween from it does not call it again.
  Handler<void()> update = std::exchange(OnUpdate, nullptr);
  CallGuarded(update);
  OnUpdate = std::move(update);
  if (IsOver()) return false;
  // Set before the callback, so that the tween already counts as over inside it.
  completed = true;
  CallGuarded(OnComplete);
  return false;
}

void TweenState::Reset() {
  loopsDone = 0;
  started = completed = false;
  Rewind();
}

void SequenceState::Insert(double time, std::shared_ptr<TweenState> step) {
  if (!step) return;
  Require(!step->InSequence && step.get() != this, "a tween can be a step of only one sequence");
  step->InSequence = true;
  step->Paused = false;
  length = std::max(length, time + step->TotalLength());
  // Goes behind steps with the same start, so they run in the order they were added.
  const auto place = std::find_if(steps.begin(), steps.end(), [time](const Step& other) { return other.start > time; });
  steps.insert(place, {time, std::move(step)});
}

void SequenceState::Append(std::shared_ptr<TweenState> step) {
  lastAppendTime = length;
  Join(std::move(step));
}

void SequenceState::Seek(double time) {
  if (Curve != Ease::Linear && time < length && std::isfinite(length)) time = length * EasedProgress(time);
  for (size_t i = 0; i < steps.size() && !IsOver() && !Paused; ++i) {
    // A copy, since a callback may insert a step and move the vector's contents.
    const Step step = steps[i];
    // Steps are sorted by start, so the ones after this have not begun either.
    if (step.start > time + Time::Tolerance) break;
    step.tween->AdvanceTo(time - step.start);
  }
}

void SequenceState::Rewind() {
  for (const Step& step : steps) step.tween->Reset();
}

}  // namespace Vantle
