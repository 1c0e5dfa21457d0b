// The real-time loop of the game.
#pragma once

#include <chrono>
#include <functional>

namespace Vantle {

class Window;

// Reads events, calls `step` with the real seconds since the last frame, draws, and sleeps until the next frame is due,
// until the stage is asked to quit.
void RunFrameLoop(Window& window, const std::function<void(float)>& step);

// Waits for the moment at which the next frame is due, polling the network and lending the time to the jobs that wait
// for spare time (SpareTime).
void WaitForFrame(std::chrono::steady_clock::time_point due);

}  // namespace Vantle
