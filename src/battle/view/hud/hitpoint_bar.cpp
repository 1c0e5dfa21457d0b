/*
 * Drives a front and a back fill image from one stored ratio; Set, Subtract and Add each work out
 * a target and hand it to MoveTo.
 */
#include "battle/view/hud/hitpoint_bar.h"

#include <algorithm>

#include "engine/layout/binder.h"
#include "engine/widgets/image.h"

namespace Vantle {
namespace {

constexpr float TrailDelay = 0.35f;
constexpr float TrailTime = 0.3f;

}  // namespace

void HitpointBar::Bind(Binder& bind) { BIND_FIELDS(gauge, back); }

void HitpointBar::Reset() {
  tween.Kill();
  trail.Kill();
  value = NothingShown;
}

void HitpointBar::Set(float ratio, bool animation) {
  if (ratio != value) MoveTo(ratio, animation);
}

void HitpointBar::Subtract(float ratio, bool animation) {
  if (ratio != 0 && value != 0) MoveTo(std::max(value - ratio, 0.0f), animation);
}

void HitpointBar::Add(float ratio, bool animation) {
  if (ratio != 0) MoveTo(std::min(value + ratio, 1.0f), animation);
}

void HitpointBar::SetWidth(float width) {
  gauge->GetNode()->SetWidth(width);
  back->GetNode()->SetWidth(width);
}

void HitpointBar::MoveTo(float ratio, bool animation) {
  // Reset also clears the value, so the new one has to be stored after it.
  Reset();
  value = ratio;
  if (animation) {
    tween = Tweener(gauge).Fill(ratio, AnimationTime);
    trail = Tweener(back).Fill(ratio, TrailTime).SetDelay(TrailDelay);
  } else {
    gauge->FillAmount = ratio;
    back->FillAmount = ratio;
  }
}

// The casts keep 30 of 120 at 0.25 instead of 0; a maximum of 0 gives 0, not a division by zero.
float HitpointRatio(int points, int max) { return max > 0 ? static_cast<float>(points) / static_cast<float>(max) : 0; }

}  // namespace Vantle
