// What the screen does when a login has refilled the stores.
#pragma once

#include "base/installable.h"

namespace Vantle {

class LoginObserver : public Installable<LoginObserver, "LoginObserver"> {
 public:
  virtual void InitializeCommonHeader() {}
};

}  // namespace Vantle
