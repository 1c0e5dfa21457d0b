// Which pixels of an output need drawing again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vantle {

// A rectangle of whole pixels, from the output's top left corner, y down.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  int64_t Area() const { return IsEmpty() ? 0 : int64_t{width} * height; }
  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  // Empty when the two do not overlap.
  PixelRect Intersection(const PixelRect& other) const;
  // The smallest rectangle around both.
  PixelRect Bounds(const PixelRect& other) const;
  bool Contains(const PixelRect& other) const;
  // Overlapping or sharing an edge.
  bool Touches(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

// A few rectangles that together hold every pixel added. Rectangles that touch are merged, and past the limit the two
// whose merging adds the fewest pixels.
class DamageRegion {
 public:
  static constexpr size_t MostRects = 12;

  void Add(const PixelRect& rect);
  void Clear() { rects.clear(); }
  bool IsEmpty() const { return rects.empty(); }
  bool Intersects(const PixelRect& rect) const;
  const std::vector<PixelRect>& Rects() const { return rects; }

 private:
  std::vector<PixelRect> rects;
};

}  // namespace Vantle
