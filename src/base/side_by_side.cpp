/*
 * Runs queued parts on worker threads and on the owner's. Add queues a part and wakes one worker;
 * Work, the loop that the workers and Finish share, takes parts from the front. Finish closes the
 * queue, helps to empty it, joins the threads and rethrows the first failure. The free functions
 * at the end build an indexed loop and the mapping of memory pages on this.
 */
#include "base/side_by_side.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <utility>

namespace Vantle {

SideBySide::SideBySide(size_t workers) {
  try {
    // Counts from 1 because the owner works too: 4 workers start 3 threads.
    for (size_t i = 1; i < workers; ++i) threads.emplace_back([this] { Work(); });
  } catch (const std::system_error&) {
    // Fewer threads, then.
  }
}

SideBySide::~SideBySide() {
  try {
    Finish();
  } catch (...) {
    // Told by Finish, where the owner wants to know.
  }
}

void SideBySide::Add(std::function<void()> part) {
  {
    const std::lock_guard guard(lock);
    if (failure) return;
    waiting.push_back(std::move(part));
  }
  added.notify_one();
}

bool SideBySide::HasFailed() const {
  const std::lock_guard guard(lock);
  return failure != nullptr;
}

void SideBySide::Finish() {
  {
    const std::lock_guard guard(lock);
    isClosed = true;
  }
  added.notify_all();
  Work();
  for (std::thread& thread : threads) thread.join();
  threads.clear();
  const std::lock_guard guard(lock);
  if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void SideBySide::Work() {
  for (;;) {
    std::function<void()> part;
    {
      std::unique_lock guard(lock);
      // Closing does not drop parts: a worker leaves only once the queue is both closed and empty.
      added.wait(guard, [this] { return !waiting.empty() || isClosed; });
      if (waiting.empty()) return;
      part = std::move(waiting.front());
      waiting.pop_front();
    }
    // Run outside the lock, or the parts would go one after another, and Run takes the lock itself
    // on a failure.
    Run(part);
  }
}

void SideBySide::Run(const std::function<void()>& part) {
  try {
    part();
  } catch (...) {
    const std::lock_guard guard(lock);
    if (!failure) failure = std::current_exception();
    waiting.clear();
  }
}

void RunSideBySide(size_t count, size_t workers, const std::function<void(size_t)>& part) {
  SideBySide parts(std::min(workers, count));
  // `part` may be held by reference, as Finish ends every part before this returns; the index
  // changes, so it is copied.
  for (size_t index = 0; index < count; ++index) parts.Add([&part, index] { part(index); });
  parts.Finish();
}

void MapSideBySide(void* room, size_t bytes, size_t workers) {
#ifdef MADV_POPULATE_WRITE
  constexpr size_t LeastBytes = size_t{1} << 20, LeastPieceBytes = size_t{256} << 10;
  if (bytes < LeastBytes || workers <= 1) return;
  // Whole pages within the room: the system maps by pages.
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t first = (reinterpret_cast<uintptr_t>(room) + page - 1) / page * page;
  const uintptr_t end = (reinterpret_cast<uintptr_t>(room) + bytes) / page * page;
  if (end <= first) return;
  const size_t pages = (end - first) / page;
  const size_t pieces = std::clamp<size_t>((end - first) / LeastPieceBytes, 1, workers);
  // Rounded up, so the last piece may be shorter: 511 pages in 4 pieces make 128, 128, 128 and
  // 127.
  const size_t piecePages = (pages + pieces - 1) / pieces;
  RunSideBySide((pages + piecePages - 1) / piecePages, workers, [&](size_t piece) {
    const uintptr_t from = first + piece * piecePages * page;
    const size_t length = std::min(piecePages * page, end - from);
    // A hint: where it fails, the pages are mapped as they are first written.
    madvise(reinterpret_cast<void*>(from), length, MADV_POPULATE_WRITE);
  });
#else
  (void)room, (void)bytes, (void)workers;
#endif
}

}  // namespace Vantle
