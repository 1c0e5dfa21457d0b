#pragma once

#include <vector>

#include "core/enums/shared_enums.h"

namespace Vantle {

struct AllAttribute {
  // The four suits. Block colours are drawn by their index here, so the order matters.
  static const std::vector<Attribute>& Get();
};

}  // namespace Vantle
