// The clock of the frame loop, in seconds. It moves only when the stage steps.
#pragma once

#include <cstdint>

namespace Vantle {

class Time {
 public:
  static constexpr int PlatformFrameRate = -1;
  // Sums of frame times are inexact: a wait that is this close to its end is over.
  static constexpr double Tolerance = 1e-5;

  static float Delta();  // Of this frame, times the scale.
  static float RealDelta();
  static double Now();  // Since the start, scaled.
  static double RealNow();
  static std::int64_t Frame();

  static float Scale();
  static void SetScale(float scale);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

 private:
  friend class Stage;
  static void Advance(float realSeconds);
};

}  // namespace Vantle
