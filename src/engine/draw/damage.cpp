/*
 * Does the rectangle arithmetic for partial redrawing and keeps the list of damaged areas short.
 * Add folds a new rectangle into those it touches, so the stored ones stay apart from each other.
 * When the list grows past its limit, the cheapest pair is merged and added again by the same
 * path.
 */
#include "engine/draw/damage.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <tuple>

namespace Vantle {

PixelRect PixelRect::Intersection(const PixelRect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  const int right = std::min(Right(), other.Right());
  const int bottom = std::min(Bottom(), other.Bottom());
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

PixelRect PixelRect::Bounds(const PixelRect& other) const {
  // An empty rectangle still has a position, which must not stretch the result.
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  const int left = std::min(x, other.x);
  const int top = std::min(y, other.y);
  return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
}

bool PixelRect::Contains(const PixelRect& other) const {
  return other.IsEmpty() || (other.x >= x && other.y >= y && other.Right() <= Right() && other.Bottom() <= Bottom());
}

bool PixelRect::Touches(const PixelRect& other) const {
  return !IsEmpty() && !other.IsEmpty() && other.x <= Right() && x <= other.Right() && other.y <= Bottom() &&
         y <= other.Bottom();
}

void DamageRegion::Add(const PixelRect& rect) {
  if (rect.IsEmpty()) return;
  PixelRect grown = rect;
  for (size_t i = 0; i < rects.size();) {
    if (rects[i].Contains(grown)) return;
    if (rects[i].Touches(grown)) {
      grown = grown.Bounds(rects[i]);
      rects.erase(rects.begin() + static_cast<ptrdiff_t>(i));
      // Having grown, the rectangle may now touch some that were passed over before, so the scan
      // starts again.
      i = 0;
    } else {
      ++i;
    }
  }
  rects.push_back(grown);
  if (rects.size() <= MostRects) return;

  size_t first = 0;
  size_t second = 1;
  int64_t leastGrowth = std::numeric_limits<int64_t>::max();
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = i + 1; j < rects.size(); ++j) {
      // Two 10 by 10 squares at x 0 and x 20 have bounds of 30 by 10, so merging them adds 300 -
      // 200 = 100 pixels.
      const int64_t growth = rects[i].Bounds(rects[j]).Area() - rects[i].Area() - rects[j].Area();
      if (growth < leastGrowth) std::tie(first, second, leastGrowth) = std::tuple(i, j, growth);
    }
  }
  const PixelRect merged = rects[first].Bounds(rects[second]);
  // The second index is the larger, so erasing it first leaves the other one valid.
  rects.erase(rects.begin() + static_cast<ptrdiff_t>(second));
  rects.erase(rects.begin() + static_cast<ptrdiff_t>(first));
  // The merged rectangle may touch others. At most 11 are left here, so this call cannot pass the
  // limit again.
  Add(merged);
}

bool DamageRegion::Intersects(const PixelRect& rect) const {
  return std::ranges::any_of(rects, [&](const PixelRect& damaged) { return !damaged.Intersection(rect).IsEmpty(); });
}

}  // namespace Vantle
