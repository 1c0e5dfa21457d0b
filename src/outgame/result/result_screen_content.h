// A block of the result page that the screen prepares when it starts.
#pragma once

#include "engine/scene/component.h"

namespace Vantle {

class ResultScreenContentBase : public Component {
 public:
  virtual void Initialize() {}
  virtual void Show() { SetActive(true); }
  virtual void hide() { SetActive(false); }
};

}  // namespace Vantle
