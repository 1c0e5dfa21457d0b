// Long work done a slice at a time, in time that its owner lends it, such as what a frame loop has left before its
// next frame.
//
//   auto job = std::make_shared<SlicedJob>([] { for (Row& row : rows) { SlicedJob::PausePoint(); Fill(row); } });
//   SpareTime::Lend(job);      // The frame loop gives it the time that it would otherwise sleep.
//   ...
//   job->Finish();             // What is left, now.
//
// The work runs on a thread of its own, but only while the thread that lent it the time waits: the two never run at
// once, so the work may use everything that is for the main thread only. It gives the time back at its next pause
// point after the slice's end.
#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Vantle {

class SlicedJob {
 public:
  using Moment = std::chrono::steady_clock::time_point;

  explicit SlicedJob(std::function<void()> work);
  SlicedJob(const SlicedJob&) = delete;
  SlicedJob& operator=(const SlicedJob&) = delete;
  // An unfinished job is cut short: its next pause point unwinds it, and its destructors run before this returns.
  ~SlicedJob();

  // Runs the work until its first pause point after `end`, or to its end. True once it has ended.
  bool RunUntil(Moment end);
  // Runs what is left, and throws what the work threw.
  void Finish();
  bool HasEnded() const { return ended; }
  bool HasFailed() const { return error != nullptr; }

  // Inside a job's work, gives the time back once its slice is over, and goes on in the next slice. Elsewhere, or
  // while a Hold stands on this thread, it does nothing.
  static void PausePoint();

  // Keeps a piece of work whole, for one that leaves a state that others could see half done.
  class Hold {
   public:
    Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();
  };

 private:
  enum class Turn { Owner, Work };
  struct CutShort {};  // Not a std::exception, so that nothing on the way takes it for a fault.

  void Work();
  void Pass(Turn to);
  void Pause();

  std::function<void()> work;
  std::mutex mutex;
  std::condition_variable changed;
  Turn turn = Turn::Owner;
  Moment sliceEnd;
  bool cutShort = false;
  bool ended = false;
  std::exception_ptr error;
  std::thread thread;  // Started with the first slice.
};

// The jobs that wait for spare time, served one at a time in the order in which they came.
class SpareTime {
 public:
  static void Lend(std::weak_ptr<SlicedJob> job);
  static bool IsWanted();
  // Lends the time until `end` to the jobs. `between` runs between slices of at most `longestSlice`, so that what
  // the loop does while it waits, such as polling the network, goes on.
  static void Give(SlicedJob::Moment end, std::chrono::microseconds longestSlice, const std::function<void()>& between);
};

}  // namespace Vantle
