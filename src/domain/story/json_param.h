// A list of ids as the story's master row holds it: {"array": [1, 2]}.
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"

namespace Vantle {

struct JsonParam {
  // No ids for an empty or unreadable text.
  static std::vector<int> Read(const std::string& json);

  std::vector<int> array;
  VANTLE_FIELDS(array)
};

}  // namespace Vantle
