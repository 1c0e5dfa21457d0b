#pragma once

#include "engine/widgets/graphic.h"

namespace Vantle {

// The common fades of images and labels. Each ends with its graphic; `loops` of -1 repeats without end.
struct TweenUtility {
  static Tween Blink(const Ref<Graphic>& image, int loops);
  static Tween BlinkCustom(const Ref<Graphic>& image, float fadeOutTime, float fadeInTime, float fadeOutAlpha,
                           float fadeInAlpha, int loops);

  // Out, and in again.
  static Tween CrossFadeImage(const Ref<Graphic>& image);
  static Tween CrossFadeText(const Ref<Graphic>& text) { return CrossFadeImage(text); }

  static Tween FadeInImage(const Ref<Graphic>& image);
  static Tween FadeInText(const Ref<Graphic>& text, float seconds);
};

}  // namespace Vantle
