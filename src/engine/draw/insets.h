#pragma once

#include <string_view>

namespace Vantle {

// Distances inward from the four edges of a rectangle.
struct Insets {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  float Horizontal() const { return Left + Right; }
  float Vertical() const { return Top + Bottom; }
  bool operator==(const Insets&) const = default;
};

// One number for all edges, two for "horizontal vertical", or four for "left top right bottom".
void ParseValue(std::string_view text, Insets& value);

}  // namespace Vantle
