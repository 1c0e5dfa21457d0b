#include "engine/draw/turned_blit.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Vantle {
namespace {

const Uint32* RowOf(const SDL_Surface& surface, int y) {
  return static_cast<const Uint32*>(surface.pixels) + y * (surface.pitch / 4);
}

float ChannelOf(Uint32 pixel, int shift) { return static_cast<float>(pixel >> shift & 0xff); }

// The two weights of a linear filter along one axis, for the texels at `first` and `first + 1`.
std::array<float, 2> WeightsAround(float point, int first) {
  return {1 - std::abs(point - 0.5f - static_cast<float>(first)),
          1 - std::abs(point - 0.5f - static_cast<float>(first + 1))};
}

// Premultiplied: the colours run to 255 and the alpha to 1. Clear where the four texels are.
Color SampleAround(const SDL_Surface& picture, Vec2 point) {
  const int left = static_cast<int>(std::floor(point.x - 0.5f));
  const int top = static_cast<int>(std::floor(point.y - 0.5f));
  // Texels past the edges repeat the edge.
  const std::array<int, 2> columns{std::clamp(left, 0, picture.w - 1), std::clamp(left + 1, 0, picture.w - 1)};
  const std::array<const Uint32*, 2> rows{RowOf(picture, std::clamp(top, 0, picture.h - 1)),
                                          RowOf(picture, std::clamp(top + 1, 0, picture.h - 1))};
  const std::array<Uint32, 4> texels{rows[0][columns[0]], rows[0][columns[1]], rows[1][columns[0]],
                                     rows[1][columns[1]]};
  if (((texels[0] | texels[1] | texels[2] | texels[3]) >> 24) == 0) return Color::Clear;
  const auto across = WeightsAround(point.x, left);
  const auto down = WeightsAround(point.y, top);
  Color sum = Color::Clear;
  for (int i = 0; i < 4; ++i) {
    const Uint32 texel = texels[i];
    const float weight = across[i % 2] * down[i / 2] * ChannelOf(texel, 24) / 255;
    sum = {sum.r + ChannelOf(texel, 16) * weight, sum.g + ChannelOf(texel, 8) * weight,
           sum.b + ChannelOf(texel, 0) * weight, sum.a + weight};
  }
  return sum;
}

// The pixel columns [first, last) of a row whose centres may map inside the unit square along one of its axes,
// `start + step * (x + 0.5)`, widened by a pixel on each side so that rounding can only add columns, never lose one.
std::pair<double, double> ColumnsInside(double start, double step) {
  constexpr double all = std::numeric_limits<double>::infinity();
  if (step == 0) return start >= 0 && start < 1 ? std::pair{-all, all} : std::pair{all, -all};
  double from = -start / step;
  double to = (1 - start) / step;
  if (from > to) std::swap(from, to);
  return {from - 0.5 - 1, to - 0.5 + 1};
}

}  // namespace

void TurnedBlit::Draw(const SDL_Surface& picture, SDL_Surface& target) const {
  const auto toUnit = Placement.Inverse();
  const Rect area = Placement.Bounds({0, 0, 1, 1})
                        .Intersection(Clip)
                        .Intersection({0, 0, static_cast<float>(target.w), static_cast<float>(target.h)});
  if (!toUnit || area.IsEmpty()) return;

  const float opacity = std::clamp(Tint.a, 0.0f, 1.0f);
  const std::array<float, 3> tint{std::min(Tint.r, 1.0f), std::min(Tint.g, 1.0f), std::min(Tint.b, 1.0f)};
  const auto left = static_cast<int>(area.x);
  const auto right = static_cast<int>(std::lround(area.Max().x));
  const auto bottom = static_cast<int>(std::lround(area.Max().y));
  for (int y = static_cast<int>(area.y); y < bottom; ++y) {
    // Only the span of the row that the picture can reach is visited; each pixel in it is still tested.
    const double centre = static_cast<double>(y) + 0.5;
    const auto alongX = ColumnsInside(toUnit->yAxis.x * centre + toUnit->origin.x, toUnit->xAxis.x);
    const auto alongY = ColumnsInside(toUnit->yAxis.y * centre + toUnit->origin.y, toUnit->xAxis.y);
    const double from = std::max({alongX.first, alongY.first, static_cast<double>(left)});
    const double to = std::min({alongX.second, alongY.second, static_cast<double>(right)});
    if (from >= to) continue;
    Uint32* row = const_cast<Uint32*>(RowOf(target, y));
    for (auto x = static_cast<int>(std::floor(from)), end = static_cast<int>(std::ceil(to)); x < end; ++x) {
      const Vec2 unit = toUnit->Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      if (unit.x < 0 || unit.x >= 1 || unit.y < 0 || unit.y >= 1) continue;
      const Color sample = SampleAround(picture, Source.Min() + Source.Size() * unit);
      // Nothing to add: the pixel would come out as it is.
      if (sample.a <= 0) continue;
      const float kept = Blend == BlendMode::Additive ? 1 : 1 - sample.a * opacity;
      Uint32& pixel = row[x];
      const auto mix = [&](int shift, float color, float channelTint) {
        const float value = ChannelOf(pixel, shift) * kept + color * channelTint * opacity;
        return static_cast<Uint32>(std::clamp(value + 0.5f, 0.0f, 255.0f)) << shift;
      };
      pixel = 0xff000000 | mix(16, sample.r, tint[0]) | mix(8, sample.g, tint[1]) | mix(0, sample.b, tint[2]);
    }
  }
}

}  // namespace Vantle
