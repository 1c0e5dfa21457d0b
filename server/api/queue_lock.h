// A lock that is taken in the order in which it was asked for, and handed straight to the next in line. Under load an
// ordinary mutex lets some waiters in again and again while others wait for seconds; here each request waits only
// for the queue ahead of it, and an unlock wakes one thread, not all.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

namespace Vantle::Server {

class QueueLock {
 public:
  void lock() {
    std::unique_lock guard(mutex);
    if (!held && waiting.empty()) {
      held = true;
      return;
    }
    Waiter self;
    waiting.push_back(&self);
    self.turn.wait(guard, [&] { return self.granted; });
  }

  void unlock() {
    const std::lock_guard guard(mutex);
    if (waiting.empty()) {
      held = false;
      return;
    }
    Waiter* next = waiting.front();
    waiting.pop_front();
    next->granted = true;  // The lock passes to it still held.
    next->turn.notify_one();
  }

 private:
  struct Waiter {
    std::condition_variable turn;
    bool granted = false;
  };

  std::mutex mutex;
  std::deque<Waiter*> waiting;
  bool held = false;
};

}  // namespace Vantle::Server
