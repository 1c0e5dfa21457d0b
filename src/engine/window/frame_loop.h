// The real-time loop of the game.
#pragma once

#include <functional>

namespace Vantle {

class Window;

// Reads events, calls `step` with the real seconds since the last frame, draws, and sleeps until the next frame is due,
// until the stage is asked to quit.
void RunFrameLoop(Window& window, const std::function<void(float)>& step);

}  // namespace Vantle
