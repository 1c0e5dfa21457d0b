#pragma once

#include "core/constants/game_constant.h"

namespace Vantle {

struct OSType {
  // The operating system as the server counts it. It knows two, and all that is not an iPhone passes as the first.
  static constexpr int Get() {
#ifdef __ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__
    return GameConstant::OS_TYPE_IOS;
#else
    return GameConstant::OS_TYPE_ANDROID;
#endif
  }
};

}  // namespace Vantle
