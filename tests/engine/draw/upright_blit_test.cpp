#include "engine/draw/upright_blit.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/draw/surface.h"

namespace Vantle {
namespace {
// Apart from the other tests of the folder, which may share a unit with these.
namespace upright {

Uint32& PixelAt(SDL_Surface& surface, int x, int y) {
  return static_cast<Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

// A picture of clear, opaque and half-clear texels of every colour, and an opaque backdrop.
struct Scene {
  Surface Picture;
  Surface Backdrop = CreateSurface(120, 100);

  Scene(int width, int height, std::mt19937& random) : Picture(CreateSurface(width, height)) {
    std::uniform_int_distribution<Uint32> any;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Uint32 alpha = (x + 2 * y) % 5 == 0 ? 0 : (x * 3 + y) % 4 == 0 ? 0xff : any(random) & 0xff;
        PixelAt(*Picture, x, y) = alpha << 24 | (any(random) & 0xffffff);
      }
    }
    for (int y = 0; y < Backdrop->h; ++y) {
      for (int x = 0; x < Backdrop->w; ++x) PixelAt(*Backdrop, x, y) = 0xff000000 | (any(random) & 0xffffff);
    }
  }

  Surface CopyOfBackdrop() const { return AdoptSurface(SDL_DuplicateSurface(Backdrop.get())); }
};

// The texel of `count` that pixel `index` of `pixels` takes: the nearest, in SDL's steps of 65,536ths.
int PlainSample(int index, int count, int pixels) {
  const int64_t step = (int64_t{count} * 65536) / pixels;
  return static_cast<int>((step / 2 + index * step) / 65536);
}

// The two texels of `count` about the centre of pixel `index` of `pixels` in a filtered stretch, and the second's share
// out of 128: the centre is stepped as for the nearest texel, less half a texel.
std::pair<int, int> PlainFilteredSample(int index, int count, int pixels) {
  const int64_t step = (int64_t{count} * 65536) / pixels;
  const int64_t centre = (step + 1) / 2 - 32768 + index * step;
  if (centre < 0) return {0, 0};
  if (centre / 65536 >= count - 1) return {count - 2, 128};
  return {static_cast<int>(centre / 65536), static_cast<int>(centre % 65536 / 512)};
}

// The texel that a pixel takes in a stretch: the nearest or, filtered, each channel the sum of the four texels' by
// their shares' products, in 16,384ths, truncated.
Uint32 PlainTexel(const UprightBlit& blit, SDL_Surface& picture, int x, int y) {
  if (!blit.Filtered || blit.IsOneToOne()) {
    return PixelAt(picture, blit.Source.x + PlainSample(x - blit.Area.x, blit.Source.width, blit.Area.width),
                   blit.Source.y + PlainSample(y - blit.Area.y, blit.Source.height, blit.Area.height));
  }
  // Not bound as a structure: clang 14 takes no such binding into a lambda.
  int column = 0, across = 0, row = 0, down = 0;
  std::tie(column, across) = PlainFilteredSample(x - blit.Area.x, blit.Source.width, blit.Area.width);
  std::tie(row, down) = PlainFilteredSample(y - blit.Area.y, blit.Source.height, blit.Area.height);
  const auto texel = [&](int dx, int dy, int shift) {
    return static_cast<int>(PixelAt(picture, blit.Source.x + column + dx, blit.Source.y + row + dy) >> shift & 0xff);
  };
  Uint32 result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int sum = texel(0, 0, shift) * (128 - across) * (128 - down) + texel(1, 0, shift) * across * (128 - down) +
                    texel(0, 1, shift) * (128 - across) * down + texel(1, 1, shift) * across * down;
    result |= static_cast<Uint32>(sum / 16384) << shift;
  }
  return result;
}

// One pixel as SDL's software renderer blends it, worked out plainly.
Uint32 PlainPixel(const UprightBlit& blit, SDL_Surface& picture, Uint32 beneath, int x, int y) {
  const Uint32 texel = PlainTexel(blit, picture, x, y);
  const int alpha = static_cast<int>(texel >> 24) * blit.Tint.a / 255;
  if (alpha == 0) return beneath;
  const std::array<int, 3> tint{blit.Tint.b, blit.Tint.g, blit.Tint.r};
  Uint32 result = 0xff000000;
  for (int channel = 0; channel < 3; ++channel) {
    const int shift = 8 * channel;
    const int colour = static_cast<int>(texel >> shift & 0xff) * tint[channel] / 255 * alpha / 255;
    const int below = static_cast<int>(beneath >> shift & 0xff);
    const int value =
        blit.Blend == BlendMode::Additive ? std::min(colour + below, 255) : colour + (255 - alpha) * below / 255;
    result |= static_cast<Uint32>(value) << shift;
  }
  return result;
}

// A quad as the renderer hands it to SDL: whole-pixel corners in the order top left, top right, bottom right, bottom
// left, and texture coordinates nudged a hundredth of a texel in, since SDL truncates them.
std::array<SDL_Vertex, 4> QuadOf(const PixelRect& area, float left, float top, float right, float bottom,
                                 SDL_Color tint, int width, int height) {
  const auto vertex = [&](int x, int y, float u, float v) {
    return SDL_Vertex{{static_cast<float>(x), static_cast<float>(y)},
                      tint,
                      {std::min(u + 0.01f / static_cast<float>(width), 1.0f),
                       std::min(v + 0.01f / static_cast<float>(height), 1.0f)}};
  };
  return {vertex(area.x, area.y, left, top), vertex(area.Right(), area.y, right, top),
          vertex(area.Right(), area.Bottom(), right, bottom), vertex(area.x, area.Bottom(), left, bottom)};
}

constexpr std::array<int, 6> QuadIndices{0, 1, 2, 0, 2, 3};

constexpr PixelRect All{0, 0, 120, 100};

struct Case {
  std::string Name;
  int PictureWidth, PictureHeight;
  PixelRect Area;
  PixelRect Source;
  SDL_Color Tint;
  BlendMode Blend;
  PixelRect Clip{0, 0, 120, 100};
  bool Filtered = false;
};

// Short names for the blends, so that each case keeps to a line.
constexpr BlendMode Over = BlendMode::Normal;
constexpr BlendMode Add = BlendMode::Additive;

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases{
      {"one to one", 40, 30, {10, 20, 40, 30}, {0, 0, 40, 30}, {255, 255, 255, 255}, Over},
      {"one to one, tinted", 40, 30, {10, 20, 40, 30}, {0, 0, 40, 30}, {200, 90, 250, 170}, Over},
      {"one to one, additive", 40, 30, {3, 7, 40, 30}, {0, 0, 40, 30}, {255, 255, 255, 255}, Add},
      {"additive, tinted", 40, 30, {3, 7, 40, 30}, {0, 0, 40, 30}, {0xff, 0xe9, 0xb8, 0x66}, Add},
      {"scaled up", 17, 13, {5, 4, 101, 77}, {0, 0, 17, 13}, {255, 255, 255, 255}, Over},
      {"scaled up, additive", 17, 13, {5, 4, 101, 77}, {0, 0, 17, 13}, {120, 255, 60, 200}, Add},
      {"scaled down", 90, 70, {11, 6, 37, 29}, {0, 0, 90, 70}, {255, 255, 255, 210}, Over},
      {"stretched across only", 30, 40, {0, 0, 77, 40}, {0, 0, 30, 40}, {255, 128, 255, 255}, Over},
      {"part of the picture", 64, 64, {20, 30, 23, 31}, {9, 17, 23, 31}, {40, 200, 120, 255}, Over},
      {"part, scaled", 64, 64, {20, 30, 70, 41}, {9, 17, 23, 31}, {255, 255, 255, 128}, Add},
      {"no alpha", 40, 30, {10, 20, 40, 30}, {0, 0, 40, 30}, {255, 255, 255, 0}, Add},
      {"clipped", 17, 13, {5, 4, 101, 77}, {0, 0, 17, 13}, {200, 255, 255, 255}, Over, {33, 21, 40, 9}},
      {"over the edges", 17, 13, {-30, 60, 170, 60}, {0, 0, 17, 13}, {255, 255, 255, 255}, Add},
      {"filtered, scaled up", 17, 13, {5, 4, 101, 77}, {0, 0, 17, 13}, {120, 255, 60, 200}, Add, All, true},
      {"filtered, scaled down", 90, 70, {11, 6, 37, 29}, {0, 0, 90, 70}, {255, 200, 255, 210}, Over, All, true},
      {"filtered across only", 30, 40, {0, 0, 77, 40}, {0, 0, 30, 40}, {255, 128, 255, 255}, Over, All, true},
      {"filtered part", 64, 64, {20, 30, 70, 41}, {9, 17, 23, 31}, {255, 255, 255, 128}, Add, All, true},
      {"filtered, two texels", 2, 2, {7, 9, 61, 45}, {0, 0, 2, 2}, {250, 250, 200, 255}, Over, All, true},
      {"filtered, clipped", 17, 13, {5, 4, 101, 77}, {0, 0, 17, 13}, {200, 255, 255, 255}, Over, {33, 21, 40, 9}, true},
      {"filtered over the edges", 17, 13, {-30, 60, 170, 60}, {0, 0, 17, 13}, {255, 230, 180, 160}, Add, All, true},
      {"filtered down only", 30, 40, {4, 2, 30, 97}, {0, 0, 30, 40}, {90, 255, 255, 230}, Over, All, true},
      {"filtered to one pixel across", 17, 13, {60, 4, 1, 77}, {0, 0, 17, 13}, {255, 255, 255, 255}, Add, All, true},
      // The last row and column of the picture, which nothing lies beyond.
      {"filtered, far corner", 63, 47, {3, 5, 51, 38}, {40, 30, 23, 17}, {255, 160, 255, 200}, Over, All, true},
  };
  return cases;
}

constexpr std::array Paths{FilterPath::Fastest, FilterPath::Portable};

UprightBlit BlitOf(const Case& test) {
  return {test.Area, test.Source, {test.Tint.r, test.Tint.g, test.Tint.b, test.Tint.a}, test.Blend, test.Filtered};
}

TEST(UprightBlit, BlendsEachPixelAsThePlainRuleDoes) {
  std::mt19937 random(3);
  for (const Case& test : Cases()) {
    for (const FilterPath path : Paths) {
      const Scene scene(test.PictureWidth, test.PictureHeight, random);
      const UprightBlit blit = BlitOf(test);
      Surface target = scene.CopyOfBackdrop();
      blit.Draw(*scene.Picture, *target, test.Clip, path);
      const PixelRect drawn = test.Area.Intersection(test.Clip);
      int changed = 0;
      for (int y = 0; y < target->h; ++y) {
        for (int x = 0; x < target->w; ++x) {
          const Uint32 beneath = PixelAt(*scene.Backdrop, x, y);
          const bool inside = drawn.Contains({x, y, 1, 1});
          const Uint32 expected = inside ? PlainPixel(blit, *scene.Picture, beneath, x, y) : beneath;
          changed += PixelAt(*target, x, y) != beneath ? 1 : 0;
          ASSERT_EQ(PixelAt(*target, x, y), expected)
              << test.Name << (path == FilterPath::Fastest ? " (fastest)" : " (portable)") << " at " << x << "," << y;
        }
      }
      if (test.Tint.a > 0) {
        EXPECT_GT(changed, drawn.Intersection({0, 0, 120, 100}).Area() / 4) << test.Name;
      }
    }
  }
}

// The quad that the renderer makes for a case.
std::array<SDL_Vertex, 4> QuadOf(const Case& test) {
  const auto width = static_cast<float>(test.PictureWidth);
  const auto height = static_cast<float>(test.PictureHeight);
  return QuadOf(test.Area, static_cast<float>(test.Source.x) / width, static_cast<float>(test.Source.y) / height,
                static_cast<float>(test.Source.Right()) / width, static_cast<float>(test.Source.Bottom()) / height,
                test.Tint, test.PictureWidth, test.PictureHeight);
}

// A copy of the backdrop in `format`, one of the two that the renderer blends onto by hand.
Surface BackdropIn(const Scene& scene, Uint32 format) {
  return Surface(SDL_ConvertSurfaceFormat(scene.Backdrop.get(), format, 0));
}

// The backdrop with the quad drawn on it by SDL's software renderer.
Surface DrawnBySdl(const Case& test, const Scene& scene, const std::array<SDL_Vertex, 4>& quad, Uint32 format) {
  Surface pixels = BackdropIn(scene, format);
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> software(SDL_CreateSoftwareRenderer(pixels.get()),
                                                                               SDL_DestroyRenderer);
  const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture(
      SDL_CreateTexture(software.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, test.PictureWidth,
                        test.PictureHeight),
      SDL_DestroyTexture);
  if (!software || !texture) return nullptr;
  SDL_UpdateTexture(texture.get(), nullptr, scene.Picture->pixels, scene.Picture->pitch);
  SDL_SetTextureBlendMode(texture.get(), test.Blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), test.Filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_RenderGeometry(software.get(), texture.get(), quad.data(), quad.size(), QuadIndices.data(), QuadIndices.size());
  SDL_RenderFlush(software.get());
  return pixels;
}

// The pixels that differ in colour; the top byte of an RGB888 pixel means nothing, and SDL leaves it clear.
int ColoursThatDiffer(SDL_Surface& one, SDL_Surface& other) {
  const Uint32 meant = one.format->format == SDL_PIXELFORMAT_RGB888 ? 0xffffff : 0xffffffff;
  int differ = 0;
  for (int y = 0; y < one.h; ++y) {
    for (int x = 0; x < one.w; ++x) differ += ((PixelAt(one, x, y) ^ PixelAt(other, x, y)) & meant) != 0 ? 1 : 0;
  }
  return differ;
}

constexpr std::array TargetFormats{SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};

// The quad as the renderer makes it, drawn by SDL's software renderer and by the blit, on either target.
TEST(UprightBlit, LooksAsSdlDrawsAQuadThatNoClipCuts) {
  std::mt19937 random(8);
  for (const Case& test : Cases()) {
    // SDL stretches a picture that crosses the target's edges whole, and cuts the stretch where a clip cuts it inside.
    const bool sdlCuts = test.Clip != All;
    const UprightBlit plain = BlitOf(test);
    // SDL blends an untinted picture one to one on a path of its own, which rounds otherwise; the renderer leaves
    // untinted blends to SDL.
    if (sdlCuts || (plain.IsOneToOne() && !plain.IsTinted() && test.Blend == BlendMode::Normal)) continue;
    const Scene scene(test.PictureWidth, test.PictureHeight, random);
    const auto quad = QuadOf(test);
    auto blit = UprightBlit::OfQuad(quad.data(), test.PictureWidth, test.PictureHeight, test.Blend);
    ASSERT_TRUE(blit) << test.Name;
    blit->Filtered = test.Filtered;
    EXPECT_TRUE(blit->IsAsSdlDraws()) << test.Name;
    EXPECT_EQ(blit->Area, test.Area) << test.Name;
    EXPECT_EQ(blit->Source, test.Source) << test.Name;
    for (const Uint32 format : TargetFormats) {
      const Surface bySdl = DrawnBySdl(test, scene, quad, format);
      ASSERT_TRUE(bySdl) << SDL_GetError();
      Surface byHand = BackdropIn(scene, format);
      blit->Draw(*scene.Picture, *byHand, All);
      EXPECT_EQ(ColoursThatDiffer(*byHand, *bySdl), 0) << test.Name << " on " << SDL_GetPixelFormatName(format);
    }
  }
}

// SDL filters a picture one texel wide down its length, where the blit would take the nearest texel: the renderer
// leaves it to SDL.
TEST(UprightBlit, LeavesAFilteredStretchOfOneTexelAcrossToSdl) {
  std::mt19937 random(5);
  for (const bool filtered : {true, false}) {
    Case test{"one texel across", 17, 13, {5, 4, 9, 77}, {4, 0, 1, 13}, {255, 200, 255, 255}, BlendMode::Normal};
    test.Filtered = filtered;
    const Scene scene(test.PictureWidth, test.PictureHeight, random);
    const auto quad = QuadOf(test);
    auto blit = UprightBlit::OfQuad(quad.data(), test.PictureWidth, test.PictureHeight, test.Blend);
    ASSERT_TRUE(blit);
    blit->Filtered = filtered;
    EXPECT_EQ(blit->IsAsSdlDraws(), !filtered);
    const Surface bySdl = DrawnBySdl(test, scene, quad, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(bySdl) << SDL_GetError();
    Surface byHand = scene.CopyOfBackdrop();
    blit->Draw(*scene.Picture, *byHand, All);
    const int differ = ColoursThatDiffer(*byHand, *bySdl);
    EXPECT_EQ(differ > 0, filtered) << differ << " pixels differ" << (filtered ? ", filtered" : "");
  }
}

// Drawing by changes redraws a picture within damaged rectangles: each pixel must come out as when it is drawn whole.
TEST(UprightBlit, GivesEachPixelTheSameHoweverTheTargetIsCut) {
  std::mt19937 random(21);
  std::uniform_int_distribution<int> anywhere(1, 119);
  for (const Case& test : Cases()) {
    const Scene scene(test.PictureWidth, test.PictureHeight, random);
    const UprightBlit blit = BlitOf(test);
    Surface whole = scene.CopyOfBackdrop();
    blit.Draw(*scene.Picture, *whole, test.Clip);
    for (int round = 0; round < 6; ++round) {
      std::array<int, 4> columns{0, anywhere(random), anywhere(random), 120};
      std::array<int, 4> rows{0, anywhere(random) * 5 / 6, anywhere(random) * 5 / 6, 100};
      std::ranges::sort(columns);
      std::ranges::sort(rows);
      Surface cut = scene.CopyOfBackdrop();
      for (size_t row = 0; row + 1 < rows.size(); ++row) {
        for (size_t column = 0; column + 1 < columns.size(); ++column) {
          const PixelRect part{columns[column], rows[row], columns[column + 1] - columns[column],
                               rows[row + 1] - rows[row]};
          blit.Draw(*scene.Picture, *cut, part.Intersection(test.Clip), Paths[round % 2]);
        }
      }
      ASSERT_EQ(0, std::memcmp(whole->pixels, cut->pixels, static_cast<size_t>(whole->pitch) * whole->h))
          << test.Name << ", round " << round;
    }
  }
}

// Spans of rows left out, as turned pictures over the blit hide them, change nothing else: every case, on each path,
// leaves those pixels as they were and draws the rest as it does whole.
TEST(UprightBlit, LeavesAloneWhatIsHiddenAndDrawsTheRestAsWhole) {
  std::mt19937 random(8);
  std::uniform_int_distribution<int> column(-10, 130);
  for (const Case& test : Cases()) {
    const Scene scene(test.PictureWidth, test.PictureHeight, random);
    const UprightBlit blit = BlitOf(test);
    RowSpans hidden;
    hidden.Reset(0);
    for (int y = 0; y < 100; ++y) {
      // Some rows untouched, others with up to three spans that may overlap or reach past the target.
      std::vector<Span> row;
      for (int count = y % 4; count > 0; --count) {
        const int first = column(random);
        row.push_back({first, first + column(random) / 3});
      }
      hidden.AddRow(row);
    }
    for (const FilterPath path : Paths) {
      Surface whole = scene.CopyOfBackdrop();
      blit.Draw(*scene.Picture, *whole, test.Clip, path);
      Surface left = scene.CopyOfBackdrop();
      blit.Draw(*scene.Picture, *left, test.Clip, path, &hidden);
      int hiddenAndDrawn = 0;
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 120; ++x) {
          const bool isHidden =
              std::ranges::any_of(hidden.Row(y), [&](const Span& span) { return x >= span.First && x < span.End; });
          const Uint32 expected = isHidden ? PixelAt(*scene.Backdrop, x, y) : PixelAt(*whole, x, y);
          hiddenAndDrawn += isHidden && PixelAt(*whole, x, y) != expected ? 1 : 0;
          ASSERT_EQ(PixelAt(*left, x, y), expected) << test.Name << " at " << x << "," << y;
        }
      }
      if (test.Tint.a > 0) {
        EXPECT_GT(hiddenAndDrawn, 0) << test.Name;
      }
    }
  }
}

// SDL fills such a quad with its tint; the blit keeps to the one texel that the coordinates fall in.
TEST(UprightBlit, TakesTheTexelOfCoordinatesThatSpanLessThanOne) {
  Surface picture = CreateSurface(4, 2);
  for (int x = 0; x < 4; ++x) {
    PixelAt(*picture, x, 0) = 0xff000000u | (0x10u * static_cast<Uint32>(x + 1));
    PixelAt(*picture, x, 1) = 0xff100000u;
  }
  const auto quad = QuadOf({2, 1, 30, 6}, 0.5f, 0, 0.6f, 0.5f, {255, 255, 255, 255}, 4, 2);
  const auto blit = UprightBlit::OfQuad(quad.data(), 4, 2, BlendMode::Normal);
  ASSERT_TRUE(blit);
  EXPECT_EQ(blit->Source, (PixelRect{2, 0, 1, 1}));
  Surface target = CreateSurface(40, 10);
  SDL_FillRect(target.get(), nullptr, 0xff000000);
  blit->Draw(*picture, *target, {0, 0, 40, 10});
  EXPECT_EQ(PixelAt(*target, 2, 1), 0xff000030u);
  EXPECT_EQ(PixelAt(*target, 31, 6), 0xff000030u);
  EXPECT_EQ(PixelAt(*target, 32, 6), 0xff000000u);
}

}  // namespace upright
}  // namespace
}  // namespace Vantle
