#include "engine/draw/turned_blit.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Vantle {
namespace {

Uint32& PixelAt(const SDL_Surface& surface, int x, int y) {
  return static_cast<Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

float ChannelOf(Uint32 pixel, int shift) { return static_cast<float>(pixel >> shift & 0xff); }

// Premultiplied: the colours run to 255 and the alpha to 1. Clear where the four texels are.
Color SampleAround(const SDL_Surface& picture, Vec2 point) {
  const int left = static_cast<int>(std::floor(point.x - 0.5f));
  const int top = static_cast<int>(std::floor(point.y - 0.5f));
  std::array<Uint32, 4> texels{};
  Uint32 alphas = 0;
  for (int i = 0; i < 4; ++i) {
    texels[i] = PixelAt(picture, std::clamp(left + i % 2, 0, picture.w - 1), std::clamp(top + i / 2, 0, picture.h - 1));
    alphas |= texels[i] >> 24;
  }
  if (alphas == 0) return Color::Clear;
  Color sum = Color::Clear;
  for (int i = 0; i < 4; ++i) {
    const int x = left + i % 2;
    const int y = top + i / 2;
    const Uint32 texel = texels[i];
    const float weight = (1 - std::abs(point.x - 0.5f - static_cast<float>(x))) *
                         (1 - std::abs(point.y - 0.5f - static_cast<float>(y))) * ChannelOf(texel, 24) / 255;
    sum = {sum.r + ChannelOf(texel, 16) * weight, sum.g + ChannelOf(texel, 8) * weight,
           sum.b + ChannelOf(texel, 0) * weight, sum.a + weight};
  }
  return sum;
}

}  // namespace

void TurnedBlit::Draw(const SDL_Surface& picture, SDL_Surface& target) const {
  const auto toUnit = Placement.Inverse();
  const Rect area = Placement.Bounds({0, 0, 1, 1})
                        .Intersection(Clip)
                        .Intersection({0, 0, static_cast<float>(target.w), static_cast<float>(target.h)});
  if (!toUnit || area.IsEmpty()) return;

  const float opacity = std::clamp(Tint.a, 0.0f, 1.0f);
  const auto right = static_cast<int>(std::lround(area.Max().x));
  const auto bottom = static_cast<int>(std::lround(area.Max().y));
  for (int y = static_cast<int>(area.y); y < bottom; ++y) {
    for (int x = static_cast<int>(area.x); x < right; ++x) {
      const Vec2 unit = toUnit->Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      if (unit.x < 0 || unit.x >= 1 || unit.y < 0 || unit.y >= 1) continue;
      const Color sample = SampleAround(picture, Source.Min() + Source.Size() * unit);
      // Nothing to add: the pixel would come out as it is.
      if (sample.a <= 0) continue;
      const float kept = Blend == BlendMode::Additive ? 1 : 1 - sample.a * opacity;
      Uint32& pixel = PixelAt(target, x, y);
      const auto mix = [&](int shift, float color, float tint) {
        const float value = ChannelOf(pixel, shift) * kept + color * std::min(tint, 1.0f) * opacity;
        return static_cast<Uint32>(std::clamp(value + 0.5f, 0.0f, 255.0f)) << shift;
      };
      pixel = 0xff000000 | mix(16, sample.r, Tint.r) | mix(8, sample.g, Tint.g) | mix(0, sample.b, Tint.b);
    }
  }
}

}  // namespace Vantle
