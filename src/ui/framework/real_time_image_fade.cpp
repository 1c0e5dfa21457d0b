/*
 * Moves an optional picture to a given alpha, one fade at a time.
 */
#include "ui/framework/real_time_image_fade.h"

#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(RealTimeImageFade)

void RealTimeImageFade::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_OPTIONAL(image);
}

void RealTimeImageFade::Fade(float endValue, float duration, Handler<void()> completeHandler) {
  if (!image) return;
  // Otherwise the earlier fade, whose handle is lost below, would pull on the same picture.
  fade.Kill();
  fade = Animate(image)
             .Fade(endValue, duration)
             .SetEase(Ease::Linear)
             .UseRealTime()
             .OnComplete(std::move(completeHandler));
}

}  // namespace Vantle
