#include "engine/animation/clip_set.h"

#include <cmath>

#include "engine/scene/time.h"

namespace Vantle {

const ClipKey& ClipTrack::KeyAt(float time) const {
  size_t index = 0;
  while (index + 1 < Keys.size() && Keys[index + 1].Time <= time + Time::Tolerance) ++index;
  return Keys[index];
}

float ClipTrack::ValueAt(float time) const {
  if (Rate > 0) time = std::floor(time * Rate + Time::Tolerance) / Rate;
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
