#include "engine/window/frame_loop.h"

#include <algorithm>
#include <chrono>

#include "base/sliced_job.h"
#include "engine/http/http.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/window/window.h"

namespace Vantle {
namespace {

constexpr int PlatformFramesPerSecond = 60;
constexpr int MinimizedFramesPerSecond = 5;
// After a hitch the game carries on from where it was instead of leaping ahead.
constexpr float LongestFrameSeconds = 0.25f;
// Spare time ends this long before the next frame, as a job gives it back only at its next pause point; and between
// its slices the network is polled.
constexpr auto SpareTimeMargin = std::chrono::milliseconds(1);
constexpr auto LongestSpareSlice = std::chrono::milliseconds(4);

int FramesPerSecond(const Window& window) {
  if (window.IsMinimized()) return MinimizedFramesPerSecond;
  return Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : PlatformFramesPerSecond;
}

}  // namespace

void RunFrameLoop(Window& window, const std::function<void(float)>& step) {
  FramePacer pacer;
  while (!Stage::IsQuitting()) {
    const float seconds = pacer.AwaitFrame(FramesPerSecond(window));
    window.PumpEvents();
    step(seconds);
    RunGuarded([&window] { window.Present(); });
  }
}

float FramePacer::AwaitFrame(int framesPerSecond) {
  using FrameClock = std::chrono::steady_clock;
  const auto frame = FrameClock::duration(std::chrono::seconds(1)) / framesPerSecond;
  const auto now = FrameClock::now();
  const auto last = due == FrameClock::time_point{} ? now - frame : due;
  due = std::max(last + frame, now);
  SpareTime::Give(due - SpareTimeMargin, LongestSpareSlice, Http::Poll);
  Http::PollUntil(due);
  return std::min(std::chrono::duration<float>(due - last).count(), LongestFrameSeconds);
}

}  // namespace Vantle
