// The padlock and the opening level on a button that leads to a function the player has not opened yet.
#pragma once

#include "engine/widgets/image.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

class Label;

struct FunctionLockMark {
  Ref<Image> lockKey;
  Ref<Label> releaseLevel;

  // Disables the button, and shows the mark, while the function is closed.
  void Apply(int functionId, ImageButton& button) const;
};

}  // namespace Vantle
