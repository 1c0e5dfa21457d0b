// Names the battle checkpoint's file, for code below the battle that only tests for it or deletes it.
#pragma once

namespace Vantle {

struct InGameSuspendDataFile {
  static constexpr const char* TypeName = "InGameSuspendData";
};

}  // namespace Vantle
