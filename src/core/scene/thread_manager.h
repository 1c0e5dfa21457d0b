#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <vector>

#include "core/scene/mono_singleton_base.h"

namespace Vantle {

// Runs jobs on worker threads and hands their completions back to the main thread, in its next frame.
//
// A job must touch no scene object and no static store. It and its completion are destroyed on the main thread, so
// they may capture handlers and references.
class ThreadManager : public MonoSingletonBase<ThreadManager> {
 public:
  using Action = std::function<void()>;

  ThreadManager();
  // Waits for the running jobs; their completions never run.
  ~ThreadManager() override;

  // A job that throws is dropped silently, and its completion with it.
  void Run(Action threadFunc, Action onCompleteListener);
  // Blocks while the most jobs allowed are running.
  void RunAsync(Action threadFunc);
  // From any thread.
  void RunOnMainThread(Action safeFunc);

  // Whether any job is running. A clock that runs faster than real time should stand still meanwhile.
  static bool IsBusy();

 private:
  struct Job;
  static constexpr int maxThreadCount = 8;

  void OnUpdate() override;

  std::mutex queueLock;
  std::vector<Action> safeFuncQueue;
  std::list<Job> jobs;  // Last, so that the workers are joined before the queue goes.
};

}  // namespace Vantle
