/*
 * Draws gauges from two numbers: value, the capped target, and shown, the share on screen.
 * SetValue either tweens shown towards value or sets it at once, and OnLateUpdate redraws from
 * shown, which makes a running tween visible. ExperienceGauge adds a second fill with its own
 * target and tween.
 */
#include "ui/widgets/horizon_gauge.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/binder.h"
#include "engine/widgets/image.h"

namespace Vantle {
namespace {

constexpr float GetValueSeconds = 0.2f;

// A ratio of 0 to 0 is an empty gauge.
float AtMostFull(float value) { return std::isnan(value) ? 0 : std::min(value, 1.0f); }

}  // namespace

VANTLE_COMPONENT(HorizonGauge)
VANTLE_COMPONENT(ExperienceGauge)

void HorizonGauge::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(mask, gauge);
  BIND_OPTIONAL(gaugeWidth);
  // The layout's start value goes into shown only; value stays at -1 until SetValue is called.
  bind.Optional("value", shown);
}

void HorizonGauge::SetValue(float newValue, bool animation, bool skip, float time) {
  // Because value starts at -1, outside the gauge's range, a first SetValue(0) is not taken for a
  // repeat.
  if (newValue == value && !skip) return;
  value = AtMostFull(newValue);
  // A tween left running would go on moving shown after a direct set.
  Kill();
  if (animation) {
    gaugeTime = time;
    gaugetween = Animate().Number(shown, value, gaugeTime).OnComplete([this] { OnCompleteHandler(); });
  } else {
    shown = value;
    Reveal(*mask, *gauge, shown);
  }
}

void HorizonGauge::Reveal(Node& window, Node& picture, float share) const {
  // With a width of 200 and a share of 0.25 the offset is 150, which leaves 50 of the picture in
  // view.
  const float offset = (1 - share) * (gaugeWidth > 0 ? static_cast<float>(gaugeWidth) : window.Width());
  window.AnchoredPosition = {-offset, 0};
  picture.AnchoredPosition = {offset, 0};
  // Drawing the picture only as far as it shows gives it a round end.
  if (const Ref<Image> image = picture.GetComponent<Image>()) image->FillAmount = share;
}

void ExperienceGauge::Bind(Binder& bind) {
  HorizonGauge::Bind(bind);
  BIND_FIELDS(getValueMask, getValueGauge);
}

void ExperienceGauge::SetGetValue(float newValue, bool animation) {
  if (newValue == getValue) return;
  getValue = AtMostFull(newValue);
  getValueTween.Kill();
  if (animation) {
    getValueTween = Animate().Number(shownGetValue, getValue, GetValueSeconds);
  } else {
    // Nothing is drawn here, unlike in SetValue: the next OnLateUpdate shows it.
    shownGetValue = getValue;
  }
}

void ExperienceGauge::Clear() {
  HorizonGauge::Clear();
  SetGetValue(0, false);
}

void ExperienceGauge::OnLateUpdate() {
  HorizonGauge::OnLateUpdate();
  Reveal(*getValueMask, *getValueGauge, shownGetValue);
}

}  // namespace Vantle
