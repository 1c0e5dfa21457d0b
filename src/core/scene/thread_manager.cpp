/*
 * Runs each job on a thread of its own and queues completions under a lock until OnUpdate calls
 * them. A process-wide counter limits the running jobs and answers IsBusy, while each job's own
 * flag tells OnUpdate when to drop it.
 */
#include "core/scene/thread_manager.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/layout/binder.h"

namespace Vantle {
namespace {

std::atomic<int> currentThreadCount = 0;

}  // namespace

VANTLE_COMPONENT(ThreadManager)

struct ThreadManager::Job {
  explicit Job(Action action) : work(std::move(action)), thread([this] { Work(); }) {}

  void Work() {
    try {
      work();
    } catch (...) {
      // A caller that must always be answered catches inside its job.
    }
    hasEnded = true;
    --currentThreadCount;
  }

  Action work;
  std::atomic<bool> hasEnded = false;
  // Declared last, so that the thread starts once the fields above are ready and is joined before
  // they are destroyed.
  std::jthread thread;
};

ThreadManager::ThreadManager() = default;

ThreadManager::~ThreadManager() = default;

void ThreadManager::Run(Action threadFunc, Action onCompleteListener) {
  RunAsync([this, work = std::move(threadFunc), completion = std::move(onCompleteListener)]() mutable {
    work();
    RunOnMainThread(std::move(completion));
  });
}

void ThreadManager::RunAsync(Action threadFunc) {
  while (currentThreadCount >= maxThreadCount) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Counted before the thread exists, so that the job's own decrement cannot come first.
  ++currentThreadCount;
  jobs.emplace_back(std::move(threadFunc));
}

void ThreadManager::RunOnMainThread(Action safeFunc) {
  const std::lock_guard lock(queueLock);
  safeFuncQueue.push_back(std::move(safeFunc));
}

bool ThreadManager::IsBusy() { return currentThreadCount > 0; }

void ThreadManager::OnUpdate() {
  jobs.remove_if([](const Job& job) { return job.hasEnded.load(); });

  std::vector<Action> safeFuncWorks;
  {
    const std::lock_guard lock(queueLock);
    // Swapping lets completions run without the lock: one may call RunOnMainThread, and what it
    // queues waits for the next OnUpdate.
    safeFuncWorks.swap(safeFuncQueue);
  }
  for (const auto& completion : safeFuncWorks) {
    if (completion) completion();
  }
}

}  // namespace Vantle
