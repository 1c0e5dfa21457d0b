// Moves the stage on in tests, at 30 frames a second.
#pragma once

#include <cmath>

#include "engine/scene/stage.h"

namespace Vantle {

inline constexpr float TestFrameSeconds = 1.0f / 30;

inline void RunFrames(int count = 1) {
  for (int i = 0; i < count; ++i) Stage::Step(TestFrameSeconds);
}

inline void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / TestFrameSeconds))); }

}  // namespace Vantle
