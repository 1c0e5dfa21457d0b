#pragma once

#include "base/fields.h"

namespace Vantle {

// An extent in board cells.
struct Size {
  int Width = 0;
  int Height = 0;
  VANTLE_FIELDS(Width, Height)

  constexpr Size() = default;
  constexpr Size(int width, int height) : Width(width), Height(height) {}

  bool operator==(const Size&) const = default;
};

}  // namespace Vantle
