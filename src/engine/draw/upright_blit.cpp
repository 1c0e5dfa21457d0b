#include "engine/draw/upright_blit.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VANTLE_UPRIGHT_SSE2 1
#endif

namespace Vantle {
namespace {

// The rule is SDL's own for its software renderer, so that a picture looks as it did when SDL drew it, to the level:
// - a stretched picture is sampled at the nearest texel, stepping 65,536ths of a texel from half a step in, each
//   pixel's texel worked out from its own column and row (SDL steps from wherever its clip begins);
// - a filtered one is stretched first: each pixel's centre, stepped the same way from half a step less half a texel
//   in, lies between two texels each way, the next one's share taken in 128ths; each channel is the sum of the four
//   texels' by the products of their shares, in 16,384ths, truncated. A centre before the first texel's takes the
//   first whole, one at or past the last texel's takes the last whole;
// - the tint takes each channel and the alpha, and the alpha then weighs the colour, each product divided by 255 and
//   truncated;
// - normal blending keeps (255 - alpha) / 255 of the pixel beneath, truncated, and adds the weighed colour; additive
//   blending adds it, clamped at 255. What is drawn is opaque, as on SDL's opaque targets, so that no alpha left
//   beneath by an earlier frame shows through; a clear texel leaves the pixel as it is.
constexpr int StepBits = 16;
constexpr int ShareBits = 7;
constexpr uint32_t WholeShare = 1u << ShareBits;

const Uint32* PictureRow(const SDL_Surface& surface, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + int64_t{y} * surface.pitch);
}

Uint32* TargetRow(SDL_Surface& surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + int64_t{y} * surface.pitch);
}

// The texel, from the first of `texels`, that the `index`th pixel of `pixels` takes.
int Sample(int index, int texels, int pixels) {
  const auto step = static_cast<uint32_t>((static_cast<uint64_t>(texels) << StepBits) / static_cast<uint64_t>(pixels));
  return static_cast<int>((step / 2 + static_cast<uint64_t>(index) * step) >> StepBits);
}

// Where a filtered stretch samples pixel `index` of `pixels` along an axis of `texels`, at least two: between texel
// `First` and the next, of which it takes `Share` 128ths.
struct Tap {
  int First;
  uint32_t Share;
};

Tap FilteredSample(int index, int texels, int pixels) {
  const auto step = static_cast<int64_t>((static_cast<uint64_t>(texels) << StepBits) / static_cast<uint64_t>(pixels));
  constexpr int64_t half = int64_t{1} << (StepBits - 1);
  const int64_t at = ((step * half + half) >> StepBits) - half + index * step;
  if (at < 0) return {0, 0};
  const auto whole = static_cast<int>(at >> StepBits);
  if (whole > texels - 2) return {texels - 2, WholeShare};
  return {whole, static_cast<uint32_t>(at >> (StepBits - ShareBits)) & (WholeShare - 1)};
}

// Each channel of `count` texels of `first` by 128 less `share`, and of `second` by `share`: a row of texels mixed
// down, four lanes a texel, each at most 255 * 128.
void MixRowsPortable(const Uint32* first, const Uint32* second, uint32_t share, uint16_t* mixed, int count) {
  for (int x = 0; x < count; ++x) {
    for (int lane = 0; lane < 4; ++lane) {
      const uint32_t a = first[x] >> (8 * lane) & 0xff;
      const uint32_t b = second[x] >> (8 * lane) & 0xff;
      mixed[4 * x + lane] = static_cast<uint16_t>(a * (WholeShare - share) + b * share);
    }
  }
}

// A texel from two neighbours of a row mixed down, the second taking `share` 128ths.
Uint32 MixColumnsPortable(const uint16_t* pair, uint32_t share) {
  Uint32 result = 0;
  for (int lane = 0; lane < 4; ++lane) {
    const uint32_t sum = pair[lane] * (WholeShare - share) + pair[4 + lane] * share;
    result |= (sum >> (2 * ShareBits)) << (8 * lane);
  }
  return result;
}

// The tint's blue, green, red and alpha: the order of a pixel's bytes.
struct TintLanes {
  uint32_t lanes[4];
};

template <bool Additive>
Uint32 BlendPortable(Uint32 texel, Uint32 beneath, const TintLanes& tint) {
  const uint32_t alpha = (texel >> 24) * tint.lanes[3] / 255;
  if (texel < 0x01000000) return beneath;
  Uint32 result = 0xff000000;
  for (int lane = 0; lane < 3; ++lane) {
    const uint32_t colour = (texel >> (8 * lane) & 0xff) * tint.lanes[lane] / 255 * alpha / 255;
    const uint32_t below = beneath >> (8 * lane) & 0xff;
    const uint32_t value = Additive ? std::min<uint32_t>(colour + below, 255) : colour + (255 - alpha) * below / 255;
    result |= value << (8 * lane);
  }
  return result;
}

#ifdef VANTLE_UPRIGHT_SSE2
// x / 255, truncated, for x up to 255 * 255 in each 16-bit lane.
__m128i DivideBy255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels in 16-bit lanes. An additive sum above 255 is clamped when the lanes are packed to bytes.
template <bool Additive>
__m128i BlendTwo(__m128i texels, __m128i beneath, __m128i tint) {
  const __m128i tinted = DivideBy255(_mm_mullo_epi16(texels, tint));
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, 0xff), 0xff);
  const __m128i weighed = DivideBy255(_mm_mullo_epi16(tinted, alpha));
  if constexpr (Additive) return _mm_add_epi16(weighed, beneath);
  const __m128i kept = DivideBy255(_mm_mullo_epi16(_mm_sub_epi16(_mm_set1_epi16(255), alpha), beneath));
  return _mm_add_epi16(weighed, kept);
}

template <bool Additive>
int BlendFour(const Uint32* texels, const int* columns, Uint32* pixels, int count, const TintLanes& tint) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaByte = _mm_set1_epi32(-0x1000000);
  const auto lane = [&](int index) { return static_cast<short>(tint.lanes[index]); };
  const __m128i lanes = _mm_set_epi16(lane(3), lane(2), lane(1), lane(0), lane(3), lane(2), lane(1), lane(0));
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const __m128i source =
        columns != nullptr
            ? _mm_set_epi32(static_cast<int>(texels[columns[x + 3]]), static_cast<int>(texels[columns[x + 2]]),
                            static_cast<int>(texels[columns[x + 1]]), static_cast<int>(texels[columns[x]]))
            : _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + x));
    const __m128i clear = _mm_cmpeq_epi32(_mm_srli_epi32(source, 24), zero);
    const int clearMask = _mm_movemask_epi8(clear);
    if (clearMask == 0xffff) continue;
    auto* at = reinterpret_cast<__m128i*>(pixels + x);
    const __m128i beneath = _mm_loadu_si128(at);
    const __m128i low = BlendTwo<Additive>(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(beneath, zero), lanes);
    const __m128i high = BlendTwo<Additive>(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(beneath, zero), lanes);
    const __m128i blended = _mm_or_si128(_mm_packus_epi16(low, high), alphaByte);
    _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(clear, beneath), _mm_andnot_si128(clear, blended)));
  }
  return x;
}

// Two rows mixed down four texels at a time, as MixRowsPortable does.
int MixRowsFour(const Uint32* first, const Uint32* second, uint32_t share, uint16_t* mixed, int count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i keep = _mm_set1_epi16(static_cast<short>(WholeShare - share));
  const __m128i take = _mm_set1_epi16(static_cast<short>(share));
  const auto mix = [&](__m128i a, __m128i b) {
    return _mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, take));
  };
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + x));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(second + x));
    auto* at = reinterpret_cast<__m128i*>(mixed + 4 * x);
    _mm_storeu_si128(at, mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)));
    _mm_storeu_si128(at + 1, mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)));
  }
  return x;
}

// One pixel's texel, as MixColumnsPortable gives it, in four 32-bit lanes: `shares` holds 128 less its share and its
// share, four times over.
__m128i MixColumnsOne(const uint16_t* pair, __m128i shares) {
  const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pair));
  const __m128i byLane = _mm_unpacklo_epi16(both, _mm_srli_si128(both, 8));
  return _mm_srli_epi32(_mm_madd_epi16(byLane, shares), 2 * ShareBits);
}
#endif

// Blends `count` pixels from texels in a row: the first `count`, or the ones that `columns` picks.
template <bool Additive>
void BlendRow(const Uint32* texels, const int* columns, Uint32* pixels, int count, const TintLanes& tint,
              FilterPath path) {
  int x = 0;
#ifdef VANTLE_UPRIGHT_SSE2
  if (path == FilterPath::Fastest) x = BlendFour<Additive>(texels, columns, pixels, count, tint);
#else
  (void)path;
#endif
  for (; x < count; ++x) {
    pixels[x] = BlendPortable<Additive>(columns != nullptr ? texels[columns[x]] : texels[x], pixels[x], tint);
  }
}

// The texel of each of `count` pixels from the row mixed down, which starts at column `first`; `shares` holds each
// pixel's two shares four times over, for the vector path.
void MixColumns(const uint16_t* mixed, int first, const Tap* columns, const uint16_t* shares, int count,
                Uint32* stretched, FilterPath path) {
  const auto pairOf = [&](int x) { return mixed + 4 * (columns[x].First - first); };
  int x = 0;
#ifdef VANTLE_UPRIGHT_SSE2
  if (path == FilterPath::Fastest) {
    const auto one = [&](int at) {
      return MixColumnsOne(pairOf(at), _mm_loadu_si128(reinterpret_cast<const __m128i*>(shares + 8 * at)));
    };
    for (; x + 4 <= count; x += 4) {
      const __m128i low = _mm_packs_epi32(one(x), one(x + 1));
      const __m128i high = _mm_packs_epi32(one(x + 2), one(x + 3));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(stretched + x), _mm_packus_epi16(low, high));
    }
  }
#else
  (void)shares;
  (void)path;
#endif
  for (; x < count; ++x) stretched[x] = MixColumnsPortable(pairOf(x), columns[x].Share);
}

template <bool Additive>
void DrawFiltered(const UprightBlit& blit, const SDL_Surface& picture, SDL_Surface& target, const PixelRect& drawn,
                  const TintLanes& tint, FilterPath path, const RowSpans* hidden) {
  std::vector<Tap> columns(static_cast<size_t>(drawn.width));
  std::vector<uint16_t> shares(columns.size() * 8);
  for (int x = 0; x < drawn.width; ++x) {
    columns[x] = FilteredSample(drawn.x + x - blit.Area.x, blit.Source.width, blit.Area.width);
    for (int lane = 0; lane < 4; ++lane) {
      shares[8 * x + 2 * lane] = static_cast<uint16_t>(WholeShare - columns[x].Share);
      shares[8 * x + 2 * lane + 1] = static_cast<uint16_t>(columns[x].Share);
    }
  }
  std::vector<uint16_t> mixed(static_cast<size_t>(columns.back().First + 2 - columns.front().First) * 4);
  std::vector<Uint32> stretched(columns.size());
  for (int y = drawn.y; y < drawn.Bottom(); ++y) {
    const Tap row = FilteredSample(y - blit.Area.y, blit.Source.height, blit.Area.height);
    const Uint32* upper = PictureRow(picture, blit.Source.y + row.First) + blit.Source.x;
    const Uint32* lower = PictureRow(picture, blit.Source.y + row.First + 1) + blit.Source.x;
    ForEachShown(hidden, y, drawn.x, drawn.Right(), [&](int from, int to) {
      const int begin = from - drawn.x;
      const int count = to - from;
      // The columns that these pixels reach, each pixel's and the next.
      const int first = columns[begin].First;
      const int span = columns[begin + count - 1].First + 2 - first;
      int x = 0;
#ifdef VANTLE_UPRIGHT_SSE2
      if (path == FilterPath::Fastest) x = MixRowsFour(upper + first, lower + first, row.Share, mixed.data(), span);
#endif
      MixRowsPortable(upper + first + x, lower + first + x, row.Share, mixed.data() + 4 * x, span - x);
      MixColumns(mixed.data(), first, columns.data() + begin, shares.data() + 8 * begin, count, stretched.data(), path);
      BlendRow<Additive>(stretched.data(), nullptr, TargetRow(target, y) + from, count, tint, path);
    });
  }
}

}  // namespace

std::optional<UprightBlit> UprightBlit::OfQuad(const SDL_Vertex* quad, int textureWidth, int textureHeight,
                                               BlendMode blend) {
  const SDL_Vertex& first = quad[0];
  const SDL_Vertex& last = quad[2];
  const auto x = static_cast<int>(first.position.x);
  const auto y = static_cast<int>(first.position.y);
  const PixelRect area{x, y, static_cast<int>(last.position.x) - x, static_cast<int>(last.position.y) - y};
  if (area.IsEmpty() || textureWidth <= 0 || textureHeight <= 0) return std::nullopt;
  // In single precision and truncated, as SDL turns a quad's texture coordinates into its source rectangle.
  const auto width = static_cast<float>(textureWidth);
  const auto height = static_cast<float>(textureHeight);
  const int left = std::clamp(static_cast<int>(first.tex_coord.x * width), 0, textureWidth - 1);
  const int top = std::clamp(static_cast<int>(first.tex_coord.y * height), 0, textureHeight - 1);
  const int across = static_cast<int>(last.tex_coord.x * width - static_cast<float>(left));
  const int down = static_cast<int>(last.tex_coord.y * height - static_cast<float>(top));
  const PixelRect source{left, top, std::clamp(across, 1, textureWidth - left),
                         std::clamp(down, 1, textureHeight - top)};
  return UprightBlit{area, source, {first.color.r, first.color.g, first.color.b, first.color.a}, blend};
}

void UprightBlit::Draw(const SDL_Surface& picture, SDL_Surface& target, const PixelRect& clip, FilterPath path,
                       const RowSpans* hidden) const {
  const PixelRect drawn = clip.Intersection(Area).Intersection({0, 0, target.w, target.h});
  if (drawn.IsEmpty() || Tint.a == 0 || Source.IsEmpty()) return;
  if (Source.x < 0 || Source.y < 0 || Source.Right() > picture.w || Source.Bottom() > picture.h) return;

  const TintLanes tint{{Tint.b, Tint.g, Tint.r, Tint.a}};
  if (Filtered && !IsOneToOne() && Source.width > 1 && Source.height > 1) {
    if (Blend == BlendMode::Additive) return DrawFiltered<true>(*this, picture, target, drawn, tint, path, hidden);
    return DrawFiltered<false>(*this, picture, target, drawn, tint, path, hidden);
  }
  const bool stretchesAcross = Source.width != Area.width;
  std::vector<int> columns;
  if (stretchesAcross) {
    columns.resize(static_cast<size_t>(drawn.width));
    for (int x = 0; x < drawn.width; ++x)
      columns[x] = Source.x + Sample(drawn.x + x - Area.x, Source.width, Area.width);
  }
  for (int y = drawn.y; y < drawn.Bottom(); ++y) {
    const Uint32* row = PictureRow(picture, Source.y + Sample(y - Area.y, Source.height, Area.height));
    ForEachShown(hidden, y, drawn.x, drawn.Right(), [&](int from, int to) {
      const int begin = from - drawn.x;
      const Uint32* texels = stretchesAcross ? row : row + Source.x + (from - Area.x);
      const int* picked = stretchesAcross ? columns.data() + begin : nullptr;
      Uint32* pixels = TargetRow(target, y) + from;
      if (Blend == BlendMode::Additive) {
        BlendRow<true>(texels, picked, pixels, to - from, tint, path);
      } else {
        BlendRow<false>(texels, picked, pixels, to - from, tint, path);
      }
    });
  }
}

}  // namespace Vantle
