#include "engine/window/frame_loop.h"

#include <algorithm>
#include <chrono>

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
    Http::PollUntil(due);
  }
}

}  // namespace Vantle
