/*
 * Asks uname for the system's name, release and architecture; a failed call gives an empty string.
 */
#include "engine/platform/device.h"

#include <sys/utsname.h>

namespace Vantle {

std::string Device::OperatingSystem() {
  utsname system{};
  return uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : "";
}

std::string Device::Model() {
  utsname system{};
  return uname(&system) == 0 ? system.machine : "";
}

}  // namespace Vantle
