#include "engine/draw/turned_blit.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iostream>
#include <iterator>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "engine/draw/surface.h"
#include "engine/draw/texture_cache.h"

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

// Every path, each held to the portable one where the processor has it; those it lacks are left out, since they would
// only run the portable one again.
constexpr std::array AllPaths{FilterPath::Fastest, FilterPath::Portable, FilterPath::Sse2, FilterPath::Avx2};

std::vector<FilterPath> PathsHere() {
  std::vector<FilterPath> paths;
  std::ranges::copy_if(AllPaths, std::back_inserter(paths), HasFilterPath);
  return paths;
}

const char* NameOf(FilterPath path) {
  switch (path) {
    case FilterPath::Fastest: return "fastest";
    case FilterPath::Portable: return "portable";
    case FilterPath::Sse2: return "SSE2";
    case FilterPath::Avx2: return "AVX2";
  }
  return "?";
}

TEST(TurnedBlit, RunsTheVectorPathsThatTheProcessorHas) {
  EXPECT_TRUE(HasFilterPath(FilterPath::Fastest));
  EXPECT_TRUE(HasFilterPath(FilterPath::Portable));
#if defined(__x86_64__)
  // Every x86-64 processor has SSE2.
  EXPECT_TRUE(HasFilterPath(FilterPath::Sse2));
#endif
#if defined(__x86_64__) && defined(__GNUC__)
  EXPECT_EQ(HasFilterPath(FilterPath::Avx2), __builtin_cpu_supports("avx2") != 0);
#endif
  for (const FilterPath path : AllPaths) {
    if (!HasFilterPath(path)) std::cout << "[ SKIPPED  ] the " << NameOf(path) << " path: the processor lacks it\n";
  }
}

TEST(TurnedBlit, FiltersAsThePlainLinearFilterDoesWithinALevel) {
  std::mt19937 random(11);
  const std::vector<FilterPath> paths = PathsHere();
  for (int round = 0; round < 80; ++round) {
    Scene scene(random);
    const TurnedBlit blit = RandomBlit(random, round);
    Surface target = AdoptSurface(SDL_DuplicateSurface(scene.Backdrop.get()));
    const FilterPath path = paths[static_cast<size_t>(round) % paths.size()];
    blit.Draw(*scene.Picture, *target, path);
    int changed = 0;
    for (int y = 0; y < target->h; ++y) {
      for (int x = 0; x < target->w; ++x) {
        if (IsOnEdge(blit, x, y)) continue;
        const Uint32 beneath = PixelAt(*scene.Backdrop, x, y);
        const Uint32 expected = FilteredPixel(blit, *scene.Picture, beneath, x, y);
        const Uint32 drawn = PixelAt(*target, x, y);
        changed += drawn != beneath ? 1 : 0;
        ASSERT_LE(LargestChannelDifference(drawn, expected), 1)
            << "round " << round << " (" << NameOf(path) << ") at " << x << "," << y << std::hex << ": drew " << drawn
            << " for " << expected << " over " << beneath;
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
    // The plain path gives the same pixels as the vector ones, so that every machine draws as this one does.
    Surface portable = AdoptSurface(SDL_DuplicateSurface(scene.Backdrop.get()));
    blit.Draw(*scene.Picture, *portable, FilterPath::Portable);
    for (const FilterPath path : PathsHere()) {
      Surface drawn = AdoptSurface(SDL_DuplicateSurface(scene.Backdrop.get()));
      blit.Draw(*scene.Picture, *drawn, path);
      ASSERT_EQ(std::memcmp(drawn->pixels, portable->pixels, static_cast<size_t>(whole->pitch * whole->h)), 0)
          << "round " << round << " (" << NameOf(path) << ")";
    }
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

// A picture's shading, kept and laid again where the damage reaches, must give the pixels that drawing it gives.
TEST(TurnedBlit, ShadingLaidInPartsGivesWhatDrawingGives) {
  std::mt19937 random(23);
  std::uniform_int_distribution<int> along(0, 95);
  std::uniform_int_distribution<int> down(0, 79);
  const std::vector<FilterPath> paths = PathsHere();
  for (int round = 0; round < 40; ++round) {
    Scene scene(random);
    TurnedBlit blit = RandomBlit(random, round);
    if (round % 4 == 3) blit.Clip = {10.5f, 7, 60, 50};
    const FilterPath path = paths[static_cast<size_t>(round) % paths.size()];
    Surface drawn = AdoptSurface(SDL_DuplicateSurface(scene.Backdrop.get()));
    blit.Draw(*scene.Picture, *drawn, path);
    // The shaded area is cut at random: it may miss part of the picture, or hold only clear pixels.
    const int left = along(random) / 2;
    const int top = down(random) / 2;
    const PixelRect area{left, top, 96 - left - along(random) / 3, 80 - top - down(random) / 3};
    // The renderer hands over memory that held other shading: nothing of it may be left.
    ShadingRuns shading;
    RandomBlit(random, round + 1).Shade(*scene.Picture, {0, 0, 96, 80}, shading, path);
    blit.Shade(*scene.Picture, area, shading, path);
    // Each path works out the same shading, so that what one kept another may lay.
    ShadingRuns portable;
    blit.Shade(*scene.Picture, area, portable, FilterPath::Portable);
    ASSERT_TRUE(shading == portable) << "round " << round << " (" << NameOf(path) << ")";
    ASSERT_LE(shading.Pixels.size(), static_cast<size_t>(area.Area()));
    Surface laid = AdoptSurface(SDL_DuplicateSurface(scene.Backdrop.get()));
    // Three of four quarters cut at random, each laid on its own; the last is left as it was.
    const int cutX = along(random) / 2 + 20;
    const int cutY = down(random) / 2 + 15;
    const std::vector<PixelRect> parts{
        {0, 0, cutX, cutY}, {cutX, 0, 96 - cutX, cutY}, {cutX, cutY, 96 - cutX, 80 - cutY}};
    for (const PixelRect& part : parts) LayShading(shading, part, *laid, path);
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 96; ++x) {
        const bool reached = std::ranges::any_of(parts, [&](const PixelRect& part) {
          return part.Intersection(area).Contains({x, y, 1, 1});
        });
        const Uint32 expected = reached ? PixelAt(*drawn, x, y) : PixelAt(*scene.Backdrop, x, y);
        ASSERT_EQ(PixelAt(*laid, x, y), expected)
            << "round " << round << " (" << NameOf(path) << ") at " << x << "," << y;
      }
    }
  }
}

// The floating-point blit that the integer one replaced, kept whole so that every pixel, edges included, can be held
// against it.
std::pair<double, double> ReferenceColumns(double start, double step) {
  constexpr double all = std::numeric_limits<double>::infinity();
  if (step == 0) return start >= 0 && start < 1 ? std::pair{-all, all} : std::pair{all, -all};
  double from = -start / step;
  double to = (1 - start) / step;
  if (from > to) std::swap(from, to);
  return {from - 0.5 - 1, to - 0.5 + 1};
}

void ReferenceDraw(const TurnedBlit& blit, SDL_Surface& picture, SDL_Surface& target) {
  const auto toUnit = blit.Placement.Inverse();
  const Rect area = blit.Placement.Bounds({0, 0, 1, 1})
                        .Intersection(blit.Clip)
                        .Intersection({0, 0, static_cast<float>(target.w), static_cast<float>(target.h)});
  if (!toUnit || area.IsEmpty()) return;
  const auto left = static_cast<int>(area.x);
  const auto right = static_cast<int>(std::lround(area.Max().x));
  const auto bottom = static_cast<int>(std::lround(area.Max().y));
  for (int y = static_cast<int>(area.y); y < bottom; ++y) {
    const double centre = static_cast<double>(y) + 0.5;
    const auto alongX = ReferenceColumns(toUnit->yAxis.x * centre + toUnit->origin.x, toUnit->xAxis.x);
    const auto alongY = ReferenceColumns(toUnit->yAxis.y * centre + toUnit->origin.y, toUnit->xAxis.y);
    const double from = std::max({alongX.first, alongY.first, static_cast<double>(left)});
    const double to = std::min({alongX.second, alongY.second, static_cast<double>(right)});
    if (from >= to) continue;
    for (auto x = static_cast<int>(std::floor(from)), end = static_cast<int>(std::ceil(to)); x < end; ++x) {
      Uint32& pixel = PixelAt(target, x, y);
      pixel = FilteredPixel(blit, picture, pixel, x, y);
    }
  }
}

Surface PictureOf(int width, int height, Uint32 seed, bool clear = false) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<Uint32> any;
  Surface picture = CreateSurface(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Uint32 alpha = clear ? 0 : (x + y) % 3 == 0 ? 0xff : any(random) & 0xff;
      PixelAt(*picture, x, y) = alpha << 24 | (any(random) & 0xffffff);
    }
  }
  return picture;
}

TEST(TurnedBlit, DrawsEveryPixelAsTheFloatingPointBlitDid) {
  struct Case {
    const char* name;
    Vec2 size;  // Of the picture, in texels.
    Affine placement;
    Color tint = Color::White;
    BlendMode blend = BlendMode::Normal;
    Rect clip{0, 0, 160, 120};
    bool clear = false;
    bool seen = true;  // Whether any pixel's centre falls within the picture.
  };
  const float turn = 1e-4f;
  const Case cases[] = {
      {"upright, whole pixels", {37, 23}, {{37, 0}, {0, 23}, {20, 30}}},
      {"upright, half pixels", {37, 23}, {{37, 0}, {0, 23}, {20.5f, 30.5f}}},
      {"a quarter turn", {37, 23}, {{0, 37}, {-23, 0}, {80, 10}}},
      {"a half turn", {37, 23}, {{-37, 0}, {0, -23}, {90, 70}}},
      {"all but upright",
       {37, 23},
       {{37 * std::cos(turn), 37 * std::sin(turn)}, {-23 * std::sin(turn), 23 * std::cos(turn)}, {20, 30}}},
      {"all but a quarter turn",
       {37, 23},
       {{-37 * std::sin(turn), 37 * std::cos(turn)}, {-23 * std::cos(turn), -23 * std::sin(turn)}, {80, 10}}},
      {"off the top left", {37, 23}, {{60, 20}, {-15, 40}, {-30, -25}}},
      {"off the bottom right", {37, 23}, {{60, 20}, {-15, 40}, {130, 95}}},
      {"cut by the clip",
       {37, 23},
       {{60, 20}, {-15, 40}, {40, 20}},
       Color::White,
       BlendMode::Normal,
       {47.5f, 31, 30.25f, 40}},
      {"blown up", {3, 2}, {{140, 30}, {-20, 90}, {15, 5}}},
      {"shrunk", {400, 300}, {{40, 12}, {-9, 30}, {60, 40}}},
      {"large", {1500, 1100}, {{150, 20}, {-14, 110}, {8, 2}}},
      {"one texel wide", {1, 23}, {{30, 10}, {-5, 50}, {50, 30}}},
      {"one texel", {1, 1}, {{30, 10}, {-5, 50}, {50, 30}}},
      {"all clear", {37, 23}, {{60, 20}, {-15, 40}, {40, 20}}, Color::White, BlendMode::Normal, {0, 0, 160, 120}, true},
      // A card halfway through a flip, far thinner than a pixel: a pixel spans millions of texels.
      {"edge on",
       {256, 256},
       {{1e-6f, 0}, {0, 100}, {130.3f, 10}},
       Color::White,
       BlendMode::Normal,
       {0, 0, 160, 120},
       false,
       false},
      {"edge on and turned",
       {256, 256},
       {{7e-7f, 7e-7f}, {-70, 70}, {130.3f, 10}},
       Color::White,
       BlendMode::Normal,
       {0, 0, 160, 120},
       false,
       false},
      {"tinted past a whole", {37, 23}, {{60, 20}, {-15, 40}, {40, 20}}, {3, 1.5f, 0.5f, 2}},
      {"without alpha", {37, 23}, {{60, 20}, {-15, 40}, {40, 20}}, {1, 1, 1, 0}},
      {"added", {37, 23}, {{60, 20}, {-15, 40}, {40, 20}}, {2, 1, 0.7f, 0.8f}, BlendMode::Additive},
  };
  for (const Case& test : cases) {
    const Surface picture = PictureOf(static_cast<int>(test.size.x), static_cast<int>(test.size.y), 3, test.clear);
    const Surface backdrop = PictureOf(160, 120, 4);
    for (int y = 0; y < backdrop->h; ++y) {
      for (int x = 0; x < backdrop->w; ++x) PixelAt(*backdrop, x, y) |= 0xff000000;
    }
    TurnedBlit blit;
    blit.Source = {0, 0, test.size.x, test.size.y};
    blit.Placement = test.placement;
    blit.Clip = test.clip;
    blit.Tint = test.tint;
    blit.Blend = test.blend;
    const Surface drawn = AdoptSurface(SDL_DuplicateSurface(backdrop.get()));
    const Surface expected = AdoptSurface(SDL_DuplicateSurface(backdrop.get()));
    blit.Draw(*picture, *drawn);
    ReferenceDraw(blit, *picture, *expected);
    const Surface portable = AdoptSurface(SDL_DuplicateSurface(backdrop.get()));
    blit.Draw(*picture, *portable, FilterPath::Portable);
    for (const FilterPath path : PathsHere()) {
      const Surface other = AdoptSurface(SDL_DuplicateSurface(backdrop.get()));
      blit.Draw(*picture, *other, path);
      EXPECT_EQ(std::memcmp(other->pixels, portable->pixels, static_cast<size_t>(drawn->pitch * drawn->h)), 0)
          << test.name << ": the " << NameOf(path) << " path drew other pixels than the portable one";
    }
    int changed = 0;
    int apart = 0;
    for (int y = 0; y < backdrop->h; ++y) {
      for (int x = 0; x < backdrop->w; ++x) {
        changed += PixelAt(*expected, x, y) != PixelAt(*backdrop, x, y) ? 1 : 0;
        // Where a centre falls on an edge, rounding decides; the seams are tried below.
        if (IsOnEdge(blit, x, y)) continue;
        const int difference = LargestChannelDifference(PixelAt(*drawn, x, y), PixelAt(*expected, x, y));
        if (difference > 1 && apart++ < 3) {
          ADD_FAILURE() << test.name << " at " << x << "," << y << std::hex << ": drew " << PixelAt(*drawn, x, y)
                        << " for " << PixelAt(*expected, x, y) << " over " << PixelAt(*backdrop, x, y);
        }
      }
    }
    EXPECT_EQ(apart, 0) << test.name;
    const bool shows = test.seen && !test.clear && test.tint.a > 0;
    EXPECT_EQ(changed > 0, shows) << test.name;
  }
}

// The inset of a picture's opaque core: past every texel that is not fully opaque, however near the middle it lies.
TEST(TurnedBlit, FindsTheOpaqueCoreOfAPictureWithRoundedOrRaggedEdges) {
  struct Case {
    const char* name;
    int width, height;
    std::vector<std::pair<int, int>> notOpaque;
    Uint32 alpha;  // Of those texels.
    PixelRect core;
  };
  const std::vector<Case> cases{
      {"opaque", 8, 6, {}, 0, {0, 0, 8, 6}},
      {"rounded corners",
       12,
       10,
       {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {11, 0}, {10, 1}, {0, 9}, {11, 9}, {10, 8}},
       0,
       {2, 2, 8, 6}},
      {"one texel short of opaque", 12, 10, {{5, 3}}, 254, {4, 4, 4, 2}},
      {"ragged sides", 12, 10, {{0, 4}, {1, 5}, {11, 2}, {10, 7}, {9, 6}}, 128, {3, 3, 6, 4}},
      {"ragged top and bottom", 12, 10, {{4, 0}, {6, 1}, {3, 9}}, 0, {2, 2, 8, 6}},
      {"a hole in the middle", 9, 7, {{4, 3}}, 0, {}},
      {"a thin hole", 12, 10, {{5, 5}, {6, 4}}, 200, {}},
      {"all clear",
       5,
       4,
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1},
        {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}},
       0,
       {}},
  };
  for (const Case& test : cases) {
    Surface picture = CreateSurface(test.width, test.height);
    for (int y = 0; y < test.height; ++y) {
      for (int x = 0; x < test.width; ++x) PixelAt(*picture, x, y) = 0xff000000 | static_cast<Uint32>(x * 40 + y);
    }
    for (const auto& [x, y] : test.notOpaque) PixelAt(*picture, x, y) = test.alpha << 24 | 0x336699;
    EXPECT_EQ(OpaqueCoreOf(*picture), test.core) << test.name;
  }
}

// A picture with an opaque core inside ragged, part clear edges, turned and mirrored, sometimes only part of it drawn
// or clipped: each pixel that the blit says it covers comes out the same over black as over white, on every path;
// most of those whose four texels are all in the core are among them; and drawing or laying shading while leaving
// them alone draws every other pixel as before. Part clear or added, it covers nothing.
TEST(TurnedBlit, CoversOnlyWhatItsOpaqueCoreGivesWhateverLiesBeneath) {
  std::mt19937 random(5);
  std::uniform_int_distribution<Uint32> any;
  const std::vector<FilterPath> paths = PathsHere();
  int64_t covered = 0;
  int64_t wholly = 0;
  for (int round = 0; round < 60; ++round) {
    Surface picture = CreateSurface(37, 23);
    for (int y = 0; y < 23; ++y) {
      for (int x = 0; x < 37; ++x) {
        const bool isEdge = std::min({x, y, 36 - x, 22 - y}) < 3;
        const Uint32 alpha = !isEdge || any(random) % 3 == 0 ? 0xff : any(random) & 0xff;
        PixelAt(*picture, x, y) = alpha << 24 | (any(random) & 0xffffff);
      }
    }
    const PixelRect core = OpaqueCoreOf(*picture);
    ASSERT_FALSE(core.IsEmpty());
    TurnedBlit blit = RandomBlit(random, round);
    blit.Blend = round % 7 == 6 ? BlendMode::Additive : BlendMode::Normal;
    blit.Tint.a = round % 5 == 4 ? 0.99f : 1;
    if (round % 3 == 1) blit.Clip = {10, 7, 60, 50};
    const bool covers = blit.Blend == BlendMode::Normal && blit.Tint.a == 1;
    std::vector<Span> rows;
    blit.Covered(core, {0, 0, 96, 80}, rows);
    ASSERT_EQ(rows.size(), 80u);
    RowSpans hidden;
    hidden.Reset(0);
    for (Span span : rows) {
      std::vector<Span> row{span};
      hidden.AddRow(row);
    }
    if (!covers) {
      EXPECT_TRUE(hidden.IsEmpty()) << "round " << round;
      continue;
    }
    // The pixels whose four texels all lie in the core, by the plain filter in floating point.
    const auto unit = blit.Placement.Inverse();
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 96; ++x) {
        const Vec2 at = unit->Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        const Vec2 point = blit.Source.Min() + blit.Source.Size() * at - Vec2{0.5f, 0.5f};
        const bool inClip = blit.Clip.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        const bool inCore = point.x >= static_cast<float>(core.x) && point.x < static_cast<float>(core.Right() - 1) &&
                            point.y >= static_cast<float>(core.y) && point.y < static_cast<float>(core.Bottom() - 1);
        wholly += inClip && inCore && at.x >= 0 && at.x < 1 && at.y >= 0 && at.y < 1 ? 1 : 0;
      }
    }
    covered += hidden.Pixels();
    Scene scene(random);
    for (const FilterPath path : paths) {
      Surface black = CreateSurface(96, 80);
      Surface white = CreateSurface(96, 80);
      SDL_FillRect(black.get(), nullptr, 0xff000000);
      SDL_FillRect(white.get(), nullptr, 0xffffffff);
      blit.Draw(*picture, *black, path);
      blit.Draw(*picture, *white, path);
      for (int y = 0; y < 80; ++y) {
        for (int x = rows[y].First; x < rows[y].End; ++x) {
          ASSERT_EQ(PixelAt(*black, x, y), PixelAt(*white, x, y))
              << "round " << round << " (" << NameOf(path) << ") at " << x << "," << y;
        }
      }
      Surface whole = AdoptSurface(SDL_DuplicateSurface(scene.Backdrop.get()));
      blit.Draw(*picture, *whole, path);
      Surface drawn = AdoptSurface(SDL_DuplicateSurface(scene.Backdrop.get()));
      blit.Draw(*picture, *drawn, path, &hidden);
      const PixelRect area{0, 0, 96, 80};
      ShadingRuns shading;
      blit.Shade(*picture, area, shading, path);
      Surface laid = AdoptSurface(SDL_DuplicateSurface(scene.Backdrop.get()));
      LayShading(shading, area, *laid, path, &hidden);
      for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 96; ++x) {
          const bool isHidden = x >= rows[y].First && x < rows[y].End;
          const Uint32 expected = isHidden ? PixelAt(*scene.Backdrop, x, y) : PixelAt(*whole, x, y);
          ASSERT_EQ(PixelAt(*drawn, x, y), expected) << "round " << round << " drawn at " << x << "," << y;
          ASSERT_EQ(PixelAt(*laid, x, y), expected) << "round " << round << " laid at " << x << "," << y;
        }
      }
    }
  }
  EXPECT_GT(covered, wholly * 9 / 10);
  EXPECT_LE(covered, wholly);
}

// The vector paths read texels side by side in one go. At the first and the last column a pixel's two texels are one
// texel repeated, and what lies beyond it in memory, here the rest of a wider surface, must never be read instead.
TEST(TurnedBlit, ReadsNothingBesideThePictureAtItsEdges) {
  const Surface wide = PictureOf(64, 40, 8);
  for (int y = 0; y < wide->h; ++y) {
    for (int x = 0; x < wide->w; ++x) {
      if (x < 8 || x >= 8 + 37) PixelAt(*wide, x, y) = 0xffffffff;
    }
  }
  // 37 by 23 texels within it, each row followed by the white texels of the next.
  SDL_Surface* inner =
      SDL_CreateRGBSurfaceWithFormatFrom(&PixelAt(*wide, 8, 4), 37, 23, 32, wide->pitch, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(inner, nullptr);
  const Surface picture = AdoptSurface(inner);
  // The same texels on their own.
  const Surface alone = CreateSurface(37, 23);
  for (int y = 0; y < 23; ++y) {
    for (int x = 0; x < 37; ++x) PixelAt(*alone, x, y) = PixelAt(*picture, x, y);
  }
  const Surface backdrop = CreateSurface(160, 120);
  SDL_FillRect(backdrop.get(), nullptr, 0xff000000);
  const float turn = 0.02f;
  const Affine placements[] = {
      {{37, 0}, {0, 23}, {20, 30}},  // Upright on whole pixels: the edge columns' centres fall on the edge texels.
      {{37, 0}, {0, 23}, {20.5f, 30.5f}},  // On half pixels: a point between the edge texel and the one past it.
      {{37 * std::cos(turn), 37 * std::sin(turn)}, {-23 * std::sin(turn), 23 * std::cos(turn)}, {20.3f, 30.6f}},
      {{-37, 0}, {0, 23}, {100.5f, 30}},      // Mirrored.
      {{111, 5}, {-3, 69}, {15.25f, 12.5f}},  // Blown up: several groups of pixels within the edge texels.
  };
  for (const Affine& placement : placements) {
    TurnedBlit blit;
    blit.Source = {0, 0, 37, 23};
    blit.Placement = placement;
    blit.Clip = {0, 0, 160, 120};
    const Surface expected = AdoptSurface(SDL_DuplicateSurface(backdrop.get()));
    blit.Draw(*alone, *expected, FilterPath::Portable);
    for (const FilterPath path : PathsHere()) {
      const Surface drawn = AdoptSurface(SDL_DuplicateSurface(backdrop.get()));
      blit.Draw(*picture, *drawn, path);
      EXPECT_EQ(std::memcmp(drawn->pixels, expected->pixels, static_cast<size_t>(drawn->pitch * drawn->h)), 0)
          << NameOf(path) << " at " << placement.origin.x << "," << placement.origin.y;
    }
  }
}

// Pictures laid edge to edge, as a panel's pieces are, meet without a gap or a doubled pixel, even where the seam runs
// through pixel centres.
TEST(TurnedBlit, CoversEachPixelOnceWherePicturesMeet) {
  const Affine firsts[] = {
      {{20, 0}, {0, 20}, {10.5f, 10.5f}},    // Upright, on half pixels.
      {{0, 20}, {-20, 0}, {50.5f, 10.5f}},   // A quarter turn.
      {{-20, 0}, {0, -20}, {50.5f, 50.5f}},  // A half turn.
      {{10, 10}, {-10, 10}, {30.5f, 4.5f}},  // An eighth, its seams through the centres of a diagonal.
      {{-20, 0}, {0, 20}, {50.5f, 10.5f}},   // Mirrored.
  };
  const Surface picture = CreateSurface(20, 20);
  SDL_FillRect(picture.get(), nullptr, 0xffffffff);
  for (const Affine& first : firsts) {
    const Surface target = CreateSurface(64, 64);
    SDL_FillRect(target.get(), nullptr, 0xff000000);
    TurnedBlit blit;
    blit.Source = {0, 0, 20, 20};
    blit.Clip = {0, 0, 64, 64};
    blit.Tint = {0.25f, 0.25f, 0.25f, 1};
    blit.Blend = BlendMode::Additive;
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
      blit.Placement = first;
      blit.Placement.origin += first.xAxis * offset.x + first.yAxis * offset.y;
      blit.Draw(*picture, *target);
    }
    // The four as one picture twice as large.
    TurnedBlit whole = blit;
    whole.Placement = {first.xAxis * 2, first.yAxis * 2, first.origin};
    int covered = 0;
    for (int y = 0; y < target->h; ++y) {
      for (int x = 0; x < target->w; ++x) {
        const Uint32 level = PixelAt(*target, x, y) & 0xff;
        ASSERT_TRUE(level == 0 || level == 64)
            << "at " << x << "," << y << " for the placement along " << first.xAxis.x << "," << first.xAxis.y;
        if (IsOnEdge(whole, x, y)) continue;
        const Vec2 at = whole.Placement.Inverse()->Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        const bool inside = at.x >= 0 && at.x < 1 && at.y >= 0 && at.y < 1;
        ASSERT_EQ(level == 64, inside) << "at " << x << "," << y << " for the placement along " << first.xAxis.x << ","
                                       << first.xAxis.y;
        covered += inside ? 1 : 0;
      }
    }
    EXPECT_GT(covered, 600);
  }
}

}  // namespace
}  // namespace Vantle
