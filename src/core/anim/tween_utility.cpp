/*
 * Builds fades from one eased step, and chains two of them in a sequence where there and back are
 * needed.
 */
#include "core/anim/tween_utility.h"

namespace Vantle {
namespace {

Tween EasedFade(const Ref<Graphic>& graphic, float alpha, float seconds, Ease ease) {
  return Tweener(graphic).Fade(alpha, seconds).SetEase(ease);
}

}  // namespace

// One round takes 1.2 seconds: to alpha 1 in 0.4, then to alpha 0 in 0.8. A finite blink thus ends
// transparent.
Tween TweenUtility::Blink(const Ref<Graphic>& image, int loops) { return BlinkCustom(image, 0.4f, 0.8f, 1, 0, loops); }

Tween TweenUtility::BlinkCustom(const Ref<Graphic>& image, float fadeOutTime, float fadeInTime, float fadeOutAlpha,
                                float fadeInAlpha, int loops) {
  return image->Sequence()
      .Append(EasedFade(image, fadeOutAlpha, fadeOutTime, Ease::OutQuart))
      .Append(EasedFade(image, fadeInAlpha, fadeInTime, Ease::InQuart))
      .SetLoops(loops);
}

// The whole takes 0.7 seconds and ends at alpha 1, whatever the alpha was before.
Tween TweenUtility::CrossFadeImage(const Ref<Graphic>& image) {
  return image->Sequence()
      .Append(EasedFade(image, 0, 0.2f, Ease::InQuart))
      .Append(EasedFade(image, 1, 0.5f, Ease::OutQuart));
}

// Only the final alpha is given; nothing here makes the image transparent first.
Tween TweenUtility::FadeInImage(const Ref<Graphic>& image) { return EasedFade(image, 1, 1.2f, Ease::OutQuart); }

Tween TweenUtility::FadeInText(const Ref<Graphic>& text, float seconds) {
  return EasedFade(text, 1, seconds, Ease::OutQuart);
}

}  // namespace Vantle
