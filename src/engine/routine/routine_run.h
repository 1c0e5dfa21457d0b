// One started routine, with the chain of routines that it is awaiting.
#pragma once

#include <cstdint>
#include <memory>

#include "base/ref.h"
#include "engine/routine/routine.h"

namespace Vantle {

class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
 public:
  RoutineRun(Routine routine, const Component& owner);

  static RoutineHandle Start(Routine routine, const Component& owner);
  static void StopAllOf(const Component& owner);
  static void ResumeAll();
  // How many routines have ended by an exception since the last reset of the static stores.
  static int FailedCount();

  bool IsRunning() const { return !ended && owner.IsAlive(); }
  void Stop() { ended = true; }
  void Call(Routine::Frame callee);
  // Goes on from its wait, and counts it.
  void Resume();
  std::uint64_t Resumes() const { return resumes; }

 private:
  Routine root;
  Routine::Frame innermost;
  LifeToken owner;
  std::int64_t lastFrame = 0;
  std::uint64_t resumes = 0;
  bool ended = false;
};

}  // namespace Vantle
