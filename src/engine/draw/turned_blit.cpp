#include "engine/draw/turned_blit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Vantle {
namespace {

// Texel positions are fixed-point with 32 bits of fraction. A pixel's position is worked out from its own column and
// row, never carried along from where a clip began, so a pixel comes out the same however the target is cut.
constexpr int FractionBits = 32;
constexpr double One = 4294967296.0;
constexpr int64_t Half = int64_t{1} << (FractionBits - 1);

const Uint32* RowOf(const SDL_Surface& surface, int y) {
  return static_cast<const Uint32*>(surface.pixels) + y * (surface.pitch / 4);
}

int64_t ToFixed(double value) { return std::llround(value * One); }

// 0 to 256, so that an opaque texel weighs a whole.
uint32_t AlphaOf(Uint32 texel) {
  const uint32_t alpha = texel >> 24;
  return alpha + (alpha >> 7);
}

// The pixel columns [first, last) of a row whose centres may map inside the unit square along one of its axes,
// `start + step * (x + 0.5)`, widened by a pixel on each side so that rounding can only add columns, never lose one.
// Along a row that the axis does not change, a row on the edge is kept whichever way its start rounds.
std::pair<double, double> ColumnsInside(double start, double step) {
  constexpr double all = std::numeric_limits<double>::infinity();
  constexpr double slack = 1e-6;
  if (step == 0) return start > -slack && start < 1 + slack ? std::pair{-all, all} : std::pair{all, -all};
  double from = -start / step;
  double to = (1 - start) / step;
  if (from > to) std::swap(from, to);
  return {from - 0.5 - 1, to - 0.5 + 1};
}

// The inverse of a placement, in double precision.
struct Unmapping {
  double ax, bx, cx;  // unit.x = ax * x + bx * y + cx
  double ay, by, cy;
};

std::optional<Unmapping> Unmap(const Affine& placement) {
  const double a = placement.xAxis.x;
  const double b = placement.yAxis.x;
  const double c = placement.xAxis.y;
  const double d = placement.yAxis.y;
  const double determinant = a * d - b * c;
  if (!(std::abs(determinant) > 1e-12) || !std::isfinite(determinant)) return std::nullopt;
  const double ox = placement.origin.x;
  const double oy = placement.origin.y;
  return Unmapping{d / determinant,  -b / determinant, (b * oy - d * ox) / determinant,
                   -c / determinant, a / determinant,  (c * ox - a * oy) / determinant};
}

}  // namespace

void TurnedBlit::Draw(const SDL_Surface& picture, SDL_Surface& target) const {
  const auto unit = Unmap(Placement);
  const Rect area = Placement.Bounds({0, 0, 1, 1})
                        .Intersection(Clip)
                        .Intersection({0, 0, static_cast<float>(target.w), static_cast<float>(target.h)});
  if (!unit || area.IsEmpty() || picture.w <= 0 || picture.h <= 0) return;

  // From a pixel's column and row to the texel point under its centre, y down.
  const double sourceX = Source.x;
  const double sourceY = Source.y;
  const double sourceWidth = Source.width;
  const double sourceHeight = Source.height;
  const double originX = sourceX + sourceWidth * (unit->ax * 0.5 + unit->bx * 0.5 + unit->cx);
  const double originY = sourceY + sourceHeight * (unit->ay * 0.5 + unit->by * 0.5 + unit->cy);
  const auto left = static_cast<int>(area.x);
  const auto right = static_cast<int>(std::lround(area.Max().x));
  const auto bottom = static_cast<int>(std::lround(area.Max().y));
  // Every texel point worked out below, and each term of it, lies within this reach of the texel origin, so that it
  // fits the fixed point. It is passed only by a picture turned so nearly edge-on that it is a small fraction of a
  // pixel across, which is not drawn.
  constexpr double Reach = 1 << 30;
  const auto reach = [&](double origin, double across, double down) {
    return std::abs(origin) + std::abs(across) * right + std::abs(down) * bottom;
  };
  if (!(reach(originX, sourceWidth * unit->ax, sourceWidth * unit->bx) < Reach) ||
      !(reach(originY, sourceHeight * unit->ay, sourceHeight * unit->by) < Reach) ||
      !(std::abs(sourceX) + std::abs(sourceWidth) < Reach) || !(std::abs(sourceY) + std::abs(sourceHeight) < Reach)) {
    return;
  }
  const int64_t stepXx = ToFixed(sourceWidth * unit->ax);
  const int64_t stepXy = ToFixed(sourceWidth * unit->bx);
  const int64_t stepYx = ToFixed(sourceHeight * unit->ay);
  const int64_t stepYy = ToFixed(sourceHeight * unit->by);
  const int64_t startX = ToFixed(originX);
  const int64_t startY = ToFixed(originY);
  // A pixel is drawn where its centre falls within the source.
  const int64_t lowX = ToFixed(sourceX);
  const int64_t highX = ToFixed(sourceX + sourceWidth);
  const int64_t lowY = ToFixed(sourceY);
  const int64_t highY = ToFixed(sourceY + sourceHeight);

  // Out of 4,096.
  const auto weight = [](float value) {
    return static_cast<uint64_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 4096));
  };
  const float clampedOpacity = std::clamp(Tint.a, 0.0f, 1.0f);
  const uint64_t opacity = weight(clampedOpacity);
  const uint64_t tintR = weight(std::min(Tint.r, 1.0f) * clampedOpacity);
  const uint64_t tintG = weight(std::min(Tint.g, 1.0f) * clampedOpacity);
  const uint64_t tintB = weight(std::min(Tint.b, 1.0f) * clampedOpacity);
  const bool adds = Blend == BlendMode::Additive;
  constexpr int ResultBits = 28;  // A sample's 16 bits of weight by a tint's 12.
  constexpr uint64_t Whole = uint64_t{1} << ResultBits;
  constexpr uint64_t Rounding = Whole / 2;

  const int lastColumn = picture.w - 1;
  const int lastRow = picture.h - 1;
  // Kept apart from the surface, which the pixels written could otherwise alias.
  const auto* texels = static_cast<const Uint32*>(picture.pixels);
  const ptrdiff_t texelPitch = picture.pitch / 4;
  // Red and blue apart in the two halves of one number, so that one multiplication weighs both.
  const auto spread = [](Uint32 colour) { return uint64_t{colour & 0xff} | uint64_t{colour & 0xff0000} << 16; };
  const auto drawPixel = [&](Uint32& pixel, int64_t texelX, int64_t texelY) {
    if (texelX < lowX || texelX >= highX || texelY < lowY || texelY >= highY) return;
    const int64_t sampleX = texelX - Half;
    const int64_t sampleY = texelY - Half;
    const auto column = static_cast<int>(sampleX >> FractionBits);
    const auto line = static_cast<int>(sampleY >> FractionBits);
    // The four texels round the point, those past the edges repeating the edge.
    Uint32 texel00, texel01, texel10, texel11;
    if (static_cast<unsigned>(column) < static_cast<unsigned>(lastColumn) &&
        static_cast<unsigned>(line) < static_cast<unsigned>(lastRow)) {
      const Uint32* upper = texels + line * texelPitch + column;
      texel00 = upper[0];
      texel01 = upper[1];
      texel10 = upper[texelPitch];
      texel11 = upper[texelPitch + 1];
    } else {
      const int column0 = std::clamp(column, 0, lastColumn);
      const int column1 = std::clamp(column + 1, 0, lastColumn);
      const Uint32* upper = texels + std::clamp(line, 0, lastRow) * texelPitch;
      const Uint32* lower = texels + std::clamp(line + 1, 0, lastRow) * texelPitch;
      texel00 = upper[column0];
      texel01 = upper[column1];
      texel10 = lower[column0];
      texel11 = lower[column1];
    }
    // Nothing to add: the pixel would come out as it is.
    if (((texel00 | texel01 | texel10 | texel11) >> 24) == 0) return;
    // Out of 256, rounded: 256 gives the whole weight to the second texel.
    const auto across = ((static_cast<uint32_t>(sampleX >> (FractionBits - 9)) & 0x1ff) + 1) >> 1;
    const auto down = ((static_cast<uint32_t>(sampleY >> (FractionBits - 9)) & 0x1ff) + 1) >> 1;
    // Each texel's share, its alpha included, out of 65,536.
    const uint32_t w00 = (256 - across) * (256 - down) * AlphaOf(texel00) >> 8;
    const uint32_t w01 = across * (256 - down) * AlphaOf(texel01) >> 8;
    const uint32_t w10 = (256 - across) * down * AlphaOf(texel10) >> 8;
    const uint32_t w11 = across * down * AlphaOf(texel11) >> 8;
    const uint64_t coverage = w00 + w01 + w10 + w11;
    if (coverage == 0) return;
    const uint64_t redBlue =
        spread(texel00) * w00 + spread(texel01) * w01 + spread(texel10) * w10 + spread(texel11) * w11;
    const uint64_t green = (texel00 >> 8 & 0xff) * w00 + (texel01 >> 8 & 0xff) * w01 + (texel10 >> 8 & 0xff) * w10 +
                           (texel11 >> 8 & 0xff) * w11;
    const uint64_t kept = adds ? Whole : Whole - std::min(coverage * opacity, Whole);
    const Uint32 beneath = pixel;
    const auto mix = [&](uint64_t below, uint64_t sample, uint64_t tint) {
      return std::min<uint64_t>((below * kept + sample * tint + Rounding) >> ResultBits, 255);
    };
    pixel = static_cast<Uint32>(0xff000000 | mix(beneath >> 16 & 0xff, redBlue >> 32, tintR) << 16 |
                                mix(beneath >> 8 & 0xff, green, tintG) << 8 |
                                mix(beneath & 0xff, redBlue & 0xffffffff, tintB));
  };

  for (int y = static_cast<int>(area.y); y < bottom; ++y) {
    // Only the span of the row that the picture can reach is visited.
    const double centre = static_cast<double>(y) + 0.5;
    const auto alongX = ColumnsInside(unit->bx * centre + unit->cx, unit->ax);
    const auto alongY = ColumnsInside(unit->by * centre + unit->cy, unit->ay);
    const double from = std::max({alongX.first, alongY.first, static_cast<double>(left)});
    const double to = std::min({alongX.second, alongY.second, static_cast<double>(right)});
    if (from >= to) continue;
    const auto first = static_cast<int>(std::floor(from));
    const auto end = static_cast<int>(std::ceil(to));
    Uint32* row = const_cast<Uint32*>(RowOf(target, y));
    int64_t texelX = startX + stepXx * first + stepXy * y;
    int64_t texelY = startY + stepYx * first + stepYy * y;
    for (int x = first; x < end; ++x, texelX += stepXx, texelY += stepYx) drawPixel(row[x], texelX, texelY);
  }
}

}  // namespace Vantle
