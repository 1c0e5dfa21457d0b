// The ring of a skill button.
#pragma once

#include "battle/view/hud/hud_types.h"

namespace Vantle {

class CircleGauge : public Component {
 public:
  static constexpr float ANIMATION_TIME = 0.2f;

  // Raised when the value reaches 1, and when it leaves it.
  Handler<> OnMaxValueHandler;
  Handler<> OnNotMaxValueHandler;

  void Bind(Binder& bind) override;
  void SetValue(float newValue, bool animation);
  float Value() const { return value; }
  bool IsMax() const { return value >= 1; }

 private:
  float gaugeMin = 0;  // The fill amounts that stand for 0 and 1.
  float gaugeMax = 1;
  Ref<Image> gauge;
  float value = -1;  // So that the first value always applies.
  Tween tweener;
};

}  // namespace Vantle
