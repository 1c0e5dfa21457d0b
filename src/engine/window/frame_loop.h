// The real-time loop of the game.
#pragma once

#include <chrono>
#include <functional>

namespace Vantle {

class Window;

// Reads events, calls `step` with the real seconds since the last frame, draws, and waits until the next frame is due,
// until the stage is asked to quit.
void RunFrameLoop(Window& window, const std::function<void(float)>& step);

// Frames at a steady rate on the wall clock. A frame whose work runs over its time moves the later ones on, but a wait
// that ends a little late does not: the rate holds.
class FramePacer {
 public:
  // Waits for the moment at which the next frame is due, polling the network and lending the time to the jobs that
  // wait for spare time (SpareTime). Gives the seconds between the moments at which this frame and the last were due,
  // so that what moves keeps to the rate, not to when each wait happened to end. The first frame comes at once, a
  // frame after the one before it.
  float AwaitFrame(int framesPerSecond);

 private:
  std::chrono::steady_clock::time_point due{};
};

}  // namespace Vantle
