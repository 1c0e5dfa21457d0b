// The plate behind the blocks.
#pragma once

#include "engine/scene/component.h"

namespace Vantle {

class Graphic;

class FieldWall : public Component {
 public:
  void Bind(Binder& bind) override;

  void Initilaize() { SetAlpha(0); }
  void SetAlpha(float value);
  void Fade(float value, float time, Handler<void()> callback);

 private:
  Ref<Graphic> material;
};

}  // namespace Vantle
