// Work cut into parts that several threads take in turn.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Vantle {

// Parts of work handed out as they come: the thread that made it adds them while up to `workers - 1` threads more
// take them in the order added, and then takes its share too. Once a part throws, no part that has not begun begins.
// Where no thread can be started, the thread that made it runs every part.
class SideBySide {
 public:
  explicit SideBySide(size_t workers);
  // Waits for the parts that have begun, as Finish does, but throws nothing.
  ~SideBySide();
  SideBySide(const SideBySide&) = delete;
  SideBySide& operator=(const SideBySide&) = delete;

  void Add(std::function<void()> part);
  // Whether a part has thrown.
  bool HasFailed() const;
  // Takes parts until every part added has ended, and then throws again the first exception that a part threw.
  void Finish();

 private:
  void Work();
  void Run(const std::function<void()>& part);

  mutable std::mutex lock;
  std::condition_variable added;
  std::deque<std::function<void()>> waiting;
  bool isClosed = false;
  std::exception_ptr failure;
  std::vector<std::thread> threads;
};

// Runs `part(0)` to `part(count - 1)`, each once, on the calling thread and on up to `workers - 1` threads more, and
// returns when every part has ended, as a SideBySide does.
void RunSideBySide(size_t count, size_t workers, const std::function<void(size_t)>& part);

// Has the system map the pages of that room of this process on up to `workers` threads at once, without changing
// what it holds, so that a thread that then fills it alone does not stop at each new page. Only worth it for
// megabytes: below that, or where the system cannot, it does nothing.
void MapSideBySide(void* room, size_t bytes, size_t workers);

}  // namespace Vantle
