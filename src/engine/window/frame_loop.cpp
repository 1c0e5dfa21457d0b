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
  using FrameClock = std::chrono::steady_clock;
  auto previous = FrameClock::now();
  auto due = previous;
  while (!Stage::IsQuitting()) {
    window.PumpEvents();
    const auto now = FrameClock::now();
    step(std::min(std::chrono::duration<float>(now - previous).count(), LongestFrameSeconds));
    previous = now;
    RunGuarded([&window] { window.Present(); });

    due = std::max(due + std::chrono::microseconds(1'000'000 / FramesPerSecond(window)), FrameClock::now());
    WaitForFrame(due);
  }
}

void WaitForFrame(std::chrono::steady_clock::time_point due) {
  SpareTime::Give(due - SpareTimeMargin, LongestSpareSlice, Http::Poll);
  Http::PollUntil(due);
}

}  // namespace Vantle
