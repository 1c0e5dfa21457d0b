// Settings that the environment can override.
#pragma once

#include <string>

namespace Vantle {

// The value of an environment variable, or `fallback` when it is unset or empty.
std::string EnvironmentOr(const char* name, const char* fallback);

}  // namespace Vantle
