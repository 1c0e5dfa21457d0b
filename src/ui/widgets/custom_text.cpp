/*
 * Writes text into a label, either directly or as a number that moves to its target over time.
 */
#include "ui/widgets/custom_text.h"

#include "core/anim/tween_utility.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

constexpr float CountUpSeconds = 1;

}  // namespace

VANTLE_COMPONENT(CustomText)
VANTLE_COMPONENT(CustomRichText)

void CustomText::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_OPTIONAL(target, format);
}

void CustomText::SetText(std::string text) {
  countUp.Kill();
  Target()->Text = std::move(text);
}

void CustomText::SetValueCountUp(int from, int to) {
  // Goes through SetText so that an earlier count is killed before countUp is replaced.
  SetText(ToText(from));
  // Counted in doubles: a float cannot hold a large balance exactly.
  const auto show = [this, from, to](float progress) {
    // The cast drops the fraction: halfway from 100 to 201 is 150.5 and shows as 150.
    Target()->Text = ToText(static_cast<int>(from + (static_cast<double>(to) - from) * progress));
  };
  countUp = Animate().Number(0, 1, CountUpSeconds, show).OnComplete([this] { OnCompleteHandler(); });
}

void CustomText::FadeIn() { AlphaTween = TweenUtility::CrossFadeText(Target()); }

}  // namespace Vantle
