// A button with a straight gauge, which can be pressed only while the gauge is full.
#pragma once

#include "ui/widgets/image_button.h"

namespace Vantle {

class EquipmentActiveSkillButton : public ImageButton {
 public:
  static constexpr float GaugeWidth = 129;

  void Bind(Binder& bind) override;
  void SetValue(float newValue, bool animation);
  bool IsMax() const { return value >= 1; }

 private:
  void Slide(const Ref<Node>& node, float x, bool animation);

  // The mask slides left while the bar inside it slides right by as much, and so stands still.
  Ref<Node> mask;
  Ref<Node> gauge;
  float value = -1;
};

}  // namespace Vantle
