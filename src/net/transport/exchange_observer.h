// What the screen does while the client waits for the server.
#pragma once

#include "base/installable.h"

namespace Vantle {

class ExchangeObserver : public Installable<ExchangeObserver, "ExchangeObserver"> {
 public:
  // These act on whichever page is current, and are not counted: the first exchange to end unlocks it.
  virtual void DisableUILayerInput() {}
  virtual void EnableUILayerInput() {}

  // These are counted.
  virtual void PlayLoadingAnimation() {}
  virtual void StopLoadingAnimation() {}
};

}  // namespace Vantle
