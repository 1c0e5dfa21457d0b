#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/window/frame_loop.h"

namespace Vantle {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Frames keep to their rate however late each wait ends, as each is timed by the schedule: 0.5 s is thirty frames at
// sixty a second, not thirty-one. A frame whose work runs over comes at once and tells the longer time.
TEST(FramePacer, KeepsToTheRateAndTimesFramesByTheSchedule) {
  constexpr int FramesPerSecond = 200;
  constexpr int Frames = 60;
  FramePacer pacer;
  const auto first = Clock::now();
  EXPECT_FLOAT_EQ(pacer.AwaitFrame(FramesPerSecond), 0.005f);
  EXPECT_LT(Clock::now() - first, 5ms) << "the first frame waits for nothing";

  double seconds = 0;
  for (int frame = 0; frame < Frames; ++frame) seconds += pacer.AwaitFrame(FramesPerSecond);
  EXPECT_NEAR(seconds, Frames * 0.005, 1e-5);
  EXPECT_GE(Clock::now() - first, 300ms);

  std::this_thread::sleep_for(12ms);
  const auto late = Clock::now();
  EXPECT_GE(pacer.AwaitFrame(FramesPerSecond), 0.012f);
  EXPECT_LT(Clock::now() - late, 3ms) << "a late frame comes at once";
  EXPECT_FLOAT_EQ(pacer.AwaitFrame(FramesPerSecond), 0.005f);
}

}  // namespace
}  // namespace Vantle
