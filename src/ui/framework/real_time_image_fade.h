// Fades a picture evenly while the game's time stands still.
#pragma once

#include "engine/widgets/image.h"

namespace Vantle {

class RealTimeImageFade : public Component {
 public:
  void Bind(Binder& bind) override;
  // Does nothing without a picture.
  void Fade(float endValue, float duration, Handler<void()> completeHandler = {});

 private:
  Ref<Image> image;
  Tween fade;
};

}  // namespace Vantle
