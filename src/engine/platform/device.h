// What kind of machine the game runs on. Nothing here identifies it or its user.
#pragma once

#include <string>

namespace Vantle {

struct Device {
  static std::string OperatingSystem();
  static std::string Type() { return "Desktop"; }
  // The processor architecture, which is as near as a desktop comes to a model.
  static std::string Model();
};

}  // namespace Vantle
