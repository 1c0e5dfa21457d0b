/*
 * Copies a setting out of the process environment.
 */
#include "base/environment.h"

#include <cstdlib>

namespace Vantle {

std::string EnvironmentOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  // Unset gives null, so that test precedes the dereference.
  return value && *value ? value : fallback;
}

}  // namespace Vantle
