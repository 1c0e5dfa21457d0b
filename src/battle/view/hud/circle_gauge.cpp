/*
 * Fills a ring in proportion to a value from 0 to 1 and reports when it becomes full or stops
 * being so.
 */
#include "battle/view/hud/circle_gauge.h"

#include <algorithm>

#include "engine/layout/binder.h"
#include "engine/widgets/image.h"

namespace Vantle {

VANTLE_COMPONENT(CircleGauge)

void CircleGauge::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(gaugeMin, gaugeMax, gauge);
}

void CircleGauge::SetValue(float newValue, bool animation) {
  if (newValue == value) return;
  const bool wasMax = IsMax();
  value = std::clamp(newValue, 0.0f, 1.0f);
  const float fill = Lerp(gaugeMin, gaugeMax, value);
  // A tween still running would go on writing its old target over the new fill.
  tweener.Kill();
  if (animation) {
    tweener = Animate(gauge).Fill(fill, ANIMATION_TIME);
  } else {
    gauge->FillAmount = fill;
  }
  // Raised on a crossing only, and without waiting for the animation: 0.8 to 1 raises the first, 1
  // to 0.5 the second, 0.2 to 0.8 neither.
  if (IsMax() != wasMax) (wasMax ? OnNotMaxValueHandler : OnMaxValueHandler)();
}

}  // namespace Vantle
