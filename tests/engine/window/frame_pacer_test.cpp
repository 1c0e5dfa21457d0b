#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "engine/window/frame_loop.h"

namespace Vantle {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How often this thread has given up its core of its own accord: each wait that sleeps adds one, while the time for
// which a loaded machine holds the thread back adds none.
long Sleeps() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}

// Frames keep to their rate however late each wait ends, as each is timed by the schedule: 0.5 s is thirty frames at
// sixty a second, not thirty-one. A frame whose work runs over comes at once and tells the longer time.
TEST(FramePacer, KeepsToTheRateAndTimesFramesByTheSchedule) {
  constexpr int FramesPerSecond = 200;
  constexpr int Frames = 60;
  constexpr auto Frame = Clock::duration(1s) / FramesPerSecond;
  const float frameSeconds = std::chrono::duration<float>(Frame).count();
  FramePacer pacer;
  // The earliest and the latest moments at which the last frame can have been due.
  Clock::time_point earliest, latest;
  // A loaded machine may wake this thread more than a frame late, and the frame after is then one whose work ran
  // over. A frame is held to the schedule when it was plainly called in time, and to coming at once when it was
  // plainly called late; one called within a moment of its due time may be either.
  const auto awaitFrame = [&] {
    const long sleeps = Sleeps();
    const auto called = Clock::now();
    const float seconds = pacer.AwaitFrame(FramesPerSecond);
    const auto returned = Clock::now();
    const bool isScheduled = seconds == frameSeconds;
    const bool cameAtOnce = Sleeps() == sleeps;
    EXPECT_GE(seconds, frameSeconds);
    if (called >= latest + Frame) {
      EXPECT_TRUE(cameAtOnce) << "a late frame comes at once";
      EXPECT_GE(seconds, std::chrono::duration<float>(called - latest).count()) << "and tells the longer time";
    } else if (called < earliest + Frame - 500us) {
      EXPECT_TRUE(isScheduled) << "a frame is timed by the schedule, not by when its wait ended: " << seconds;
    } else {
      EXPECT_TRUE(isScheduled || cameAtOnce) << seconds;
    }
    if (isScheduled) {
      earliest += Frame;
      latest += Frame;
    } else {
      earliest = called;
      latest = returned;
    }
    return !isScheduled;
  };

  const auto first = Clock::now();
  const long sleeps = Sleeps();
  EXPECT_FLOAT_EQ(pacer.AwaitFrame(FramesPerSecond), frameSeconds);
  EXPECT_EQ(Sleeps(), sleeps) << "the first frame waits for nothing";
  earliest = first;
  latest = Clock::now();

  for (int frame = 0; frame < Frames; ++frame) awaitFrame();
  EXPECT_GE(Clock::now() - first, Frames * Frame);

  std::this_thread::sleep_for(12ms);
  EXPECT_TRUE(awaitFrame());
  awaitFrame();
}

}  // namespace
}  // namespace Vantle
