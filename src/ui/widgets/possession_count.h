// A count against its limit, such as "57/100".
#pragma once

#include "engine/scene/component.h"

namespace Vantle {

class Label;

class PossessionCount : public Component {
 public:
  void Bind(Binder& bind) override;
  void Set(int newValue, int newMax);
  void SetValue(int newValue) { Set(newValue, max); }
  void SetMax(int newMax) { Set(value, newMax); }

 private:
  Ref<Label> count;
  int value = 0;
  int max = 0;
};

}  // namespace Vantle
