/*
 * Keeps one clock for the whole program. Advance alone moves it, and the getters return what it
 * last stored, so each reader gets the same time until the next step.
 */
#include "engine/scene/time.h"

#include "base/require.h"
#include "base/static_store.h"

namespace Vantle {
namespace {

struct FrameClock {
  float delta = 0;
  float realDelta = 0;
  double now = 0;
  double realNow = 0;
  std::int64_t frame = 0;
  float scale = 1;
  int targetFrameRate = Time::PlatformFrameRate;
};

StaticStore<FrameClock> frameClock;

}  // namespace

float Time::Delta() { return frameClock->delta; }
float Time::RealDelta() { return frameClock->realDelta; }
double Time::Now() { return frameClock->now; }
double Time::RealNow() { return frameClock->realNow; }
std::int64_t Time::Frame() { return frameClock->frame; }
float Time::Scale() { return frameClock->scale; }
int Time::TargetFrameRate() { return frameClock->targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { frameClock->targetFrameRate = framesPerSecond; }

void Time::SetScale(float scale) {
  Require(scale >= 0, "the time scale cannot be negative");
  // Takes effect at the next Advance: the delta of the running frame is already worked out.
  frameClock->scale = scale;
}

void Time::Advance(float realSeconds) {
  FrameClock& clock = *frameClock;
  clock.realDelta = realSeconds;
  // A step of 0.02 s at scale 0.5 adds 0.01 to the scaled clock and 0.02 to the real one; at scale
  // 0 only the real one moves.
  clock.delta = realSeconds * clock.scale;
  clock.realNow += clock.realDelta;
  clock.now += clock.delta;
  ++clock.frame;
}

}  // namespace Vantle
