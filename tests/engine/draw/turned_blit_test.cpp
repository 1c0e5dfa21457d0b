#include "engine/draw/turned_blit.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>

#include "engine/draw/surface.h"

namespace Vantle {
namespace {

Uint32& PixelAt(SDL_Surface& surface, int x, int y) {
  return static_cast<Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

// Whether a pixel's centre lies so near an edge of the picture that rounding decides whether it is inside.
bool IsOnEdge(const TurnedBlit& blit, int x, int y) {
  const auto unit = blit.Placement.Inverse();
  const Vec2 at = unit->Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
  constexpr float Near = 1e-4f;
  return std::min({std::abs(at.x), std::abs(at.x - 1), std::abs(at.y), std::abs(at.y - 1)}) < Near;
}

// The linear filter worked out plainly for one pixel, in floating point: the picture that the blit must give.
Uint32 FilteredPixel(const TurnedBlit& blit, SDL_Surface& picture, Uint32 beneath, int x, int y) {
  const auto unit = blit.Placement.Inverse();
  const Vec2 at = unit->Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
  if (at.x < 0 || at.x >= 1 || at.y < 0 || at.y >= 1) return beneath;
  const Vec2 point = blit.Source.Min() + blit.Source.Size() * at - Vec2{0.5f, 0.5f};
  const int left = static_cast<int>(std::floor(point.x));
  const int top = static_cast<int>(std::floor(point.y));
  std::array<float, 4> sum{};
  for (int corner = 0; corner < 4; ++corner) {
    const int column = left + corner % 2;
    const int row = top + corner / 2;
    const Uint32 texel = PixelAt(picture, std::clamp(column, 0, picture.w - 1), std::clamp(row, 0, picture.h - 1));
    const float weight = (1 - std::abs(point.x - static_cast<float>(column))) *
                         (1 - std::abs(point.y - static_cast<float>(row))) * static_cast<float>(texel >> 24) / 255;
    for (int channel = 0; channel < 3; ++channel) {
      sum[channel] += static_cast<float>(texel >> (16 - 8 * channel) & 0xff) * weight;
    }
    sum[3] += weight;
  }
  if (sum[3] <= 0) return beneath;
  const float opacity = std::clamp(blit.Tint.a, 0.0f, 1.0f);
  const std::array<float, 3> tint{blit.Tint.r, blit.Tint.g, blit.Tint.b};
  const float kept = blit.Blend == BlendMode::Additive ? 1 : 1 - sum[3] * opacity;
  Uint32 result = 0xff000000;
  for (int channel = 0; channel < 3; ++channel) {
    const int shift = 16 - 8 * channel;
    const float value =
        static_cast<float>(beneath >> shift & 0xff) * kept + sum[channel] * std::min(tint[channel], 1.0f) * opacity;
    result |= static_cast<Uint32>(std::clamp(value + 0.5f, 0.0f, 255.0f)) << shift;
  }
  return result;
}

int LargestChannelDifference(Uint32 a, Uint32 b) {
  int largest = 0;
  for (const int shift : {0, 8, 16, 24}) {
    largest = std::max(largest, std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
  }
  return largest;
}

// A picture with clear, half-clear and opaque texels, hard edges among them, over a backdrop of every colour.
struct Scene {
  Surface Picture = CreateSurface(37, 23);
  Surface Backdrop = CreateSurface(96, 80);

  explicit Scene(std::mt19937& random) {
    std::uniform_int_distribution<Uint32> any;
    for (int y = 0; y < Picture->h; ++y) {
      for (int x = 0; x < Picture->w; ++x) {
        const Uint32 colour = any(random) & 0xffffff;
        const Uint32 alpha = (x + y) % 5 == 0 ? 0 : (x * 3 + y) % 4 == 0 ? 0xff : any(random) & 0xff;
        PixelAt(*Picture, x, y) = alpha << 24 | colour;
      }
    }
    for (int y = 0; y < Backdrop->h; ++y) {
      for (int x = 0; x < Backdrop->w; ++x) PixelAt(*Backdrop, x, y) = 0xff000000 | (any(random) & 0xffffff);
    }
  }
};

TurnedBlit RandomBlit(std::mt19937& random, int round) {
  std::uniform_real_distribution<float> unit(0, 1);
  const float angle = unit(random) * 6.3f;
  const Vec2 size{20 + unit(random) * 70, 20 + unit(random) * 70};
  const Vec2 across = Vec2{std::cos(angle), std::sin(angle)} * size.x;
  // Now and then mirrored, as a picture flipped on one axis is.
  const Vec2 down = Vec2{-std::sin(angle), std::cos(angle)} * (round % 3 == 0 ? -size.y : size.y);
  const Vec2 centre{48 + (unit(random) - 0.5f) * 40, 40 + (unit(random) - 0.5f) * 30};
  TurnedBlit blit;
  blit.Placement = {across, down, centre - across / 2 - down / 2};
  blit.Source = round % 2 == 0 ? Rect{0, 0, 37, 23} : Rect{3.5f, 2, 25, 17.25f};
  blit.Clip = {0, 0, 96, 80};
  blit.Tint = {unit(random) * 1.2f, unit(random), unit(random), round % 4 == 0 ? 1 : unit(random)};
  blit.Blend = round % 2 == 1 ? BlendMode::Additive : BlendMode::Normal;
  return blit;
}

constexpr std::array Paths{FilterPath::Fastest, FilterPath::Portable};

TEST(TurnedBlit, FiltersAsThePlainLinearFilterDoesWithinALevel) {
  std::mt19937 random(11);
  for (int round = 0; round < 80; ++round) {
    Scene scene(random);
    const TurnedBlit blit = RandomBlit(random, round);
    Surface target = AdoptSurface(SDL_DuplicateSurface(scene.Backdrop.get()));
    blit.Draw(*scene.Picture, *target, Paths[round % 2]);
    int changed = 0;
    for (int y = 0; y < target->h; ++y) {
      for (int x = 0; x < target->w; ++x) {
        if (IsOnEdge(blit, x, y)) continue;
        const Uint32 beneath = PixelAt(*scene.Backdrop, x, y);
        const Uint32 expected = FilteredPixel(blit, *scene.Picture, beneath, x, y);
        const Uint32 drawn = PixelAt(*target, x, y);
        changed += drawn != beneath ? 1 : 0;
        ASSERT_LE(LargestChannelDifference(drawn, expected), 1)
            << "round " << round << (round % 2 == 0 ? " (fastest)" : " (portable)") << " at " << x << "," << y
            << std::hex << ": drew " << drawn << " for " << expected << " over " << beneath;
      }
    }
    EXPECT_GT(changed, 100) << "round " << round;
  }
}

// Drawing by changes redraws a turned picture within damaged rectangles: each pixel must come out as when it is drawn
// whole.
TEST(TurnedBlit, GivesEachPixelTheSameHoweverTheTargetIsCut) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> cut(0, 60);
  for (int round = 0; round < 20; ++round) {
    Scene scene(random);
    TurnedBlit blit = RandomBlit(random, round);
    Surface whole = AdoptSurface(SDL_DuplicateSurface(scene.Backdrop.get()));
    blit.Draw(*scene.Picture, *whole);
    // The plain path gives the same pixels as the fastest, so that a machine without vectors draws as this one does.
    Surface portable = AdoptSurface(SDL_DuplicateSurface(scene.Backdrop.get()));
    blit.Draw(*scene.Picture, *portable, FilterPath::Portable);
    ASSERT_EQ(std::memcmp(whole->pixels, portable->pixels, static_cast<size_t>(whole->pitch * whole->h)), 0)
        << "round " << round;
    Surface pieces = AdoptSurface(SDL_DuplicateSurface(scene.Backdrop.get()));
    // Columns and rows cut at random, each part drawn on its own.
    const int x = cut(random) + 10;
    const int y = cut(random) + 5;
    for (const Rect& part : {Rect{0, 0, static_cast<float>(x), static_cast<float>(y)},
                             Rect{static_cast<float>(x), 0, static_cast<float>(96 - x), static_cast<float>(y)},
                             Rect{0, static_cast<float>(y), 96, static_cast<float>(80 - y)}}) {
      blit.Clip = part;
      blit.Draw(*scene.Picture, *pieces);
    }
    ASSERT_EQ(std::memcmp(whole->pixels, pieces->pixels, static_cast<size_t>(whole->pitch * whole->h)), 0)
        << "round " << round;
  }
}

}  // namespace
}  // namespace Vantle
