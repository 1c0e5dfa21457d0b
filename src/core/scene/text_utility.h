#pragma once

#include "base/ref.h"

namespace Vantle {

class Label;

struct TextUtility {
  // The reinforcement counter of a piece of equipment: nothing, "+3" or "MAX".
  static void SetReinfoceCount(const Ref<Label>& text, int count, bool isMax);
};

}  // namespace Vantle
