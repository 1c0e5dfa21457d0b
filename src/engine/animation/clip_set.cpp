/*
 * Samples keyframed tracks at a given time and finds clips by state name. ValueAt moves the time
 * back to the last step of the clock, blends from the key that KeyAt finds toward the next, and
 * rounds to Step last.
 */
#include "engine/animation/clip_set.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"

namespace Vantle {

const ClipKey& ClipTrack::KeyAt(float time) const {
  size_t index = 0;
  while (index + 1 < Keys.size() && Keys[index + 1].Time <= time + Time::Tolerance) ++index;
  return Keys[index];
}

float ClipTrack::ValueAt(float time, const StepClock& clock) const {
  if (Rate > 0) {
    // With Rate 4, Phase 0.1 and time 0.3, the clock reads 0.4, one whole step, so the track is
    // sampled at 0.25 - 0.1 = 0.15.
    const auto steps = std::floor(static_cast<double>(time + clock.Phase) * Rate + Time::Tolerance);
    time = static_cast<float>(steps / Rate) - clock.Phase;
    // Never before the clip's start: its first step may come early, but nothing of it is skipped.
    if (time < 0) time = clock.LoopLength > 0 ? time + clock.LoopLength : 0;
  }
  const ClipKey& from = KeyAt(time);
  float value = from.Value;
  if (&from != &Keys.back() && time > from.Time) {
    const ClipKey& to = *(&from + 1);
    value = Lerp(from.Value, to.Value, Evaluate(to.Curve, (time - from.Time) / (to.Time - from.Time)));
  }
  return Step > 0 ? std::round(value / Step) * Step : value;
}

const AnimationClip* ClipSet::Find(std::string_view state) const {
  for (const AnimationClip& clip : Clips) {
    if (clip.State == state) return &clip;
  }
  return nullptr;
}

}  // namespace Vantle
