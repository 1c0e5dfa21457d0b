/*
 * Implements the waits that routines are built from. Most of them test something once a frame;
 * awaiting a routine instead hands its frame to the caller's run, and a Wakeup resumes its
 * sleepers directly.
 */
#include "engine/routine/routine.h"

#include <algorithm>

#include "engine/routine/routine_run.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace Vantle {
namespace {

Routine WaitOnClock(double (*now)(), float seconds) {
  // The tolerance makes a frame that lands a hair short of the end count as having reached it.
  const double end = now() + seconds - Time::Tolerance;
  co_await NextFrame();
  while (now() < end) co_await NextFrame();
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  // The frame held until now passes to the other routine, whose destructor frees it.
  std::swap(frame, other.frame);
  return *this;
}

Routine::~Routine() {
  if (frame) frame.destroy();
}

void Routine::await_suspend(Frame caller) {
  // A moved-from routine has no frame, and one whose promise already has a run has been begun.
  Require(frame && !frame.promise().run, "a routine can be awaited only once");
  caller.promise().run->Call(frame);
}

void Routine::await_resume() const {
  if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

bool RoutineHandle::IsRunning() const {
  const auto live = run.lock();
  return live && live->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto live = run.lock()) live->Stop();
}

void Wakeup::Sleep::await_suspend(Routine::Frame caller) {
  RoutineRun& run = *caller.promise().run;
  const auto same = std::ranges::find_if(wakeup.sleepers, [&](const Sleeper& sleeper) {
    const auto other = sleeper.run.lock();
    return other.get() == &run;
  });
  // A run has one entry at most. Waiting again just renews its count, so Wake does not resume it
  // twice.
  if (same != wakeup.sleepers.end()) {
    same->resumes = run.Resumes();
  } else {
    wakeup.sleepers.push_back({run.weak_from_this(), run.Resumes()});
  }
}

// A run that went on in the meantime waits for something else by now, and is left to it.
void Wakeup::Wake() {
  // The list is emptied before anyone is resumed, so a routine that waits again during this call
  // joins the new list and sleeps until the next Wake.
  for (const Sleeper& sleeper : std::exchange(sleepers, {})) {
    const auto run = sleeper.run.lock();
    if (run && run->IsRunning() && run->Resumes() == sleeper.resumes) run->Resume();
  }
}

Routine WaitSeconds(float seconds) { return WaitOnClock(&Time::Now, seconds); }
Routine WaitRealSeconds(float seconds) { return WaitOnClock(&Time::RealNow, seconds); }

Routine WaitForCondition(std::function<bool()> condition, bool wanted) {
  while (condition() != wanted) co_await NextFrame();
}

// Polls the handle, so the waiting routine goes on in a later frame than the one it saw running,
// while an empty handle ends the wait at once.
Routine operator co_await(RoutineHandle handle) {
  while (handle.IsRunning()) co_await NextFrame();
}

Routine operator co_await(Tween tween) {
  while (tween.IsActive()) co_await NextFrame();
}

}  // namespace Vantle
