/*
 * Runs a job on its own thread in strict alternation with the thread that lends it time. RunUntil
 * hands over the turn and blocks until a pause point past the slice's end, or the end of the work,
 * hands it back. The turn changes under the mutex, which also orders what both sides do to the
 * unlocked fields. SpareTime holds jobs weakly and gives slices to the first unfinished one.
 */
#include "base/sliced_job.h"

#include <algorithm>
#include <deque>

#include "base/static_store.h"

namespace Vantle {
namespace {

struct SliceState {
  SlicedJob* job = nullptr;  // That whose work runs on this thread.
  int holds = 0;
};

thread_local SliceState currentSlice;

StaticStore<std::deque<std::weak_ptr<SlicedJob>>> waitingJobs;

}  // namespace

SlicedJob::SlicedJob(std::function<void()> work) : work(std::move(work)) {}

SlicedJob::~SlicedJob() {
  if (!thread.joinable()) return;
  if (!ended) {
    // The work waits inside Pause; given the turn, it sees this flag and throws CutShort, and the
    // turn returns once Work has ended.
    cutShort = true;
    Pass(Turn::Work);
  }
  thread.join();
}

bool SlicedJob::RunUntil(Moment end) {
  if (ended) return true;
  sliceEnd = end;
  if (!thread.joinable()) {
    // Set before the thread starts, or the wait below could end before the work has run.
    turn = Turn::Work;
    thread = std::thread([this] { Work(); });
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return turn == Turn::Owner; });
  } else {
    Pass(Turn::Work);
  }
  return ended;
}

void SlicedJob::Finish() {
  RunUntil(Moment::max());
  // The error is kept, so a later Finish throws it again.
  if (error) std::rethrow_exception(error);
}

// Hands the turn over and waits until it comes back.
void SlicedJob::Pass(Turn to) {
  std::unique_lock lock(mutex);
  turn = to;
  changed.notify_all();
  changed.wait(lock, [this, to] { return turn != to; });
}

void SlicedJob::Work() {
  currentSlice.job = this;
  try {
    if (!cutShort) work();
  } catch (const CutShort&) {
  } catch (...) {
    error = std::current_exception();
  }
  currentSlice.job = nullptr;
  const std::lock_guard lock(mutex);
  ended = true;
  turn = Turn::Owner;
  changed.notify_all();
}

void SlicedJob::Pause() {
  if (!cutShort && std::chrono::steady_clock::now() < sliceEnd) return;
  if (!cutShort) Pass(Turn::Owner);
  // Tested again because the destructor may have set it while Pass waited.
  if (cutShort) throw CutShort{};
}

// Never while an exception unwinds the work, as a second one would end the program.
void SlicedJob::PausePoint() {
  if (currentSlice.job && currentSlice.holds == 0 && std::uncaught_exceptions() == 0) currentSlice.job->Pause();
}

SlicedJob::Hold::Hold() { ++currentSlice.holds; }
SlicedJob::Hold::~Hold() { --currentSlice.holds; }

void SpareTime::Lend(std::weak_ptr<SlicedJob> job) { waitingJobs->push_back(std::move(job)); }

bool SpareTime::IsWanted() {
  std::erase_if(*waitingJobs, [](const std::weak_ptr<SlicedJob>& job) {
    const auto held = job.lock();
    return !held || held->HasEnded();
  });
  return !waitingJobs->empty();
}

void SpareTime::Give(SlicedJob::Moment end, std::chrono::microseconds longestSlice,
                     const std::function<void()>& between) {
  for (auto now = std::chrono::steady_clock::now(); now < end && IsWanted(); now = std::chrono::steady_clock::now()) {
    // IsWanted has just dropped expired and ended jobs, so the front one can run.
    waitingJobs->front().lock()->RunUntil(std::min(end, now + longestSlice));
    if (between) between();
  }
}

}  // namespace Vantle
