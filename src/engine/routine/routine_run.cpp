/*
 * Runs coroutines on behalf of components. Start lists a run and resumes it at once; ResumeAll
 * continues the listed runs that have not yet run in this frame, then drops those that have ended
 * or lost their owner. The promise's caller leads from the innermost frame back to the root.
 */
#include "engine/routine/routine_run.h"

#include <algorithm>
#include <vector>

#include "base/planted_fault.h"
#include "base/static_store.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"

namespace Vantle {
namespace {

StaticStore<std::vector<std::shared_ptr<RoutineRun>>> routineRuns;
StaticStore<int> failedCount;

}  // namespace

RoutineRun::RoutineRun(Routine routine, const Component& owner) : root(std::move(routine)), owner(owner.Life()) {
  Require(static_cast<bool>(root.frame), "a routine can be started only once");
  Call(root.frame);
}

RoutineHandle RoutineRun::Start(Routine routine, const Component& owner) {
  const auto run = std::make_shared<RoutineRun>(std::move(routine), owner);
  routineRuns->push_back(run);
  run->Resume();
  return RoutineHandle(run);
}

void RoutineRun::StopAllOf(const Component& owner) {
  for (const auto& run : *routineRuns) {
    if (run->owner == owner.Life()) run->Stop();
  }
}

int RoutineRun::FailedCount() { return *failedCount; }

// Frames are freed only here, when none of them is executing.
void RoutineRun::ResumeAll() {
  // A copy, because a resumed routine may start another, and that push into the list would
  // invalidate the iterator.
  const auto runs = *routineRuns;
  for (const auto& run : runs) {
    if (run->lastFrame != Time::Frame()) run->Resume();
  }
  std::erase_if(*routineRuns, [](const auto& run) { return !run->IsRunning(); });
}

void RoutineRun::Call(Routine::Frame callee) {
  callee.promise().run = this;
  // The root is called while innermost is still empty, so its caller is null; by this Resume knows
  // that the whole chain has ended.
  callee.promise().caller = std::exchange(innermost, callee);
}

// Calls and returns pass through this loop instead of resuming each other, so the stack never grows.
void RoutineRun::Resume() {
  lastFrame = Time::Frame();
  ++resumes;
  while (IsRunning()) {
    const Routine::Frame frame = innermost;
    if (PlantedFaults::IsPlanted(FaultKind::Routine) &&
        !RunGuarded([] { PlantedFaults::FireIfPlanted(FaultKind::Routine); })) {
      ended = true;
      ++*failedCount;
      return;
    }
    frame.resume();
    if (!frame.done()) {
      // An unchanged innermost means a wait; a changed one means that Call added a callee, which
      // runs next.
      if (innermost == frame) return;
    } else if (frame.promise().caller) {
      innermost = frame.promise().caller;
    } else {
      ended = true;
      if (!RunGuarded([this] { root.await_resume(); })) ++*failedCount;
    }
  }
}

}  // namespace Vantle
