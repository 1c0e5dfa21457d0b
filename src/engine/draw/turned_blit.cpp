#include "engine/draw/turned_blit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VANTLE_FILTER_SSE2 1
#endif
// The AVX2 path is compiled whatever the build targets, and runs only where the processor has it.
#if defined(VANTLE_FILTER_SSE2) && defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VANTLE_FILTER_AVX2 1
#define VANTLE_AVX2 __attribute__((target("avx2")))
#define VANTLE_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline
#endif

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

// A fixed-point position in 65,536ths of a texel.
int Coarse(int64_t position) { return static_cast<int>(position >> 16); }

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

// How many pixels the filter works on at a time, as the processor allows.
enum class Width { One, Four, Eight };

bool HasAvx2() {
#ifdef VANTLE_FILTER_AVX2
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
#else
  return false;
#endif
}

Width WidthFor(FilterPath path) {
#ifdef VANTLE_FILTER_SSE2
  constexpr bool four = true;
#else
  constexpr bool four = false;
#endif
  switch (path) {
    case FilterPath::Fastest: return HasAvx2() ? Width::Eight : four ? Width::Four : Width::One;
    case FilterPath::Sse2: return four ? Width::Four : Width::One;
    case FilterPath::Avx2: return HasAvx2() ? Width::Eight : Width::One;
    case FilterPath::Portable: break;
  }
  return Width::One;
}

// The filter works in 16-bit numbers, so that the same sums run on the plain path and four or eight pixels at a time
// on the vector ones, to the bit:
// - a texel's colour is weighed by its alpha out of 256, its alpha lane by 255, giving at most 65,280;
// - each of the four texels has a bilinear share out of 32,768 (the product of its 8-bit weights, halved, and never
//   above 32,767), and a channel's sum is the sum of the four products' high halves, at most 32,640;
// - doubled, the sums are taken by the tint (or, for the alpha lane, the opacity) out of 65,536, giving what the
//   picture adds to each channel and its coverage, both in 256ths of a level;
// - what the pixel beneath keeps is its value less its share by the coverage; the sum is rounded to a level.
struct TexelCorners {
  Uint32 texels[4];  // Upper left, upper right, lower left, lower right.
  uint32_t across;   // 0 to 256, the share of the right-hand texels.
  uint32_t down;     // 0 to 256, the share of the lower ones.
};

// The tint's shares of the blue, green, red and alpha lanes, out of 65,536 and never above 65,535.
struct TintShares {
  uint16_t lanes[4];
};

uint32_t CornerShare(uint32_t along, uint32_t across) { return std::min<uint32_t>(along * across >> 1, 32767); }

// Four opaque texels under a fully opaque tint give a coverage of 65,269 to 65,279, short of the 65,281 at which the
// pixel beneath keeps nothing (257 * 65,281 is 2^24 + 1), so that a trace of it would show through an opaque picture
// and decide the rounding of some pixels. A lane from the least of those up is made whole; a colour lane that high
// comes out 255 either way.
constexpr uint32_t LeastOpaque = 65269;
constexpr uint32_t WholeLane = 65281;

uint16_t Whole(uint32_t lane) { return static_cast<uint16_t>(lane >= LeastOpaque ? WholeLane : lane); }

Shading ShadePortable(const TexelCorners& corners, const TintShares& shares) {
  const uint32_t across = corners.across;
  const uint32_t down = corners.down;
  const uint32_t share[4] = {CornerShare(256 - across, 256 - down), CornerShare(across, 256 - down),
                             CornerShare(256 - across, down), CornerShare(across, down)};
  uint32_t sums[4] = {};
  for (int corner = 0; corner < 4; ++corner) {
    const Uint32 texel = corners.texels[corner];
    const uint32_t alpha = texel >> 24;
    const uint32_t weight = alpha + (alpha >> 7);
    for (int lane = 0; lane < 3; ++lane) sums[lane] += (texel >> (8 * lane) & 0xff) * weight * share[corner] >> 16;
    sums[3] += 255 * weight * share[corner] >> 16;
  }
  Shading shading;
  for (int lane = 0; lane < 4; ++lane) shading.Lanes[lane] = Whole((sums[lane] << 1) * shares.lanes[lane] >> 16);
  return shading;
}

Uint32 LayPortable(const Shading& shading, Uint32 beneath) {
  if (shading == Shading{}) return beneath;
  const uint32_t coverage = shading.Lanes[3];
  Uint32 result = 0xff000000;
  for (int lane = 0; lane < 3; ++lane) {
    const uint32_t below = beneath >> (8 * lane) & 0xff;
    const uint32_t kept = (below << 8) - ((below * 257 * coverage) >> 16);
    const uint32_t value = std::min<uint32_t>(std::min<uint32_t>(kept + shading.Lanes[lane], 65535) + 128, 65535) >> 8;
    result |= value << (8 * lane);
  }
  return result;
}

#ifdef VANTLE_FILTER_SSE2
// Whole() in each 16-bit lane: only a lane at or above LeastOpaque saturates when the difference to the top is added.
__m128i WholeLanes(__m128i lanes) {
  const __m128i full = _mm_cmpeq_epi16(_mm_adds_epu16(lanes, _mm_set1_epi16(static_cast<short>(65535 - LeastOpaque))),
                                       _mm_set1_epi16(-1));
  return _mm_or_si128(_mm_andnot_si128(full, lanes),
                      _mm_and_si128(full, _mm_set1_epi16(static_cast<short>(WholeLane))));
}

// Two pixels' worth of one corner: each pixel's shares in four lanes, and its texels.
__m128i WeighCorner(__m128i texels, __m128i share) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(texels, 0xff), 0xff);
  const __m128i weight = _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7));
  const __m128i colour = _mm_or_si128(_mm_and_si128(texels, _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1)),
                                      _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
  return _mm_mulhi_epu16(_mm_mullo_epi16(colour, weight), share);
}

struct PixelPair {
  __m128i first, second;
};

// The four pixels' shares of one corner, as two registers of two pixels each, every pixel's share in its four lanes.
PixelPair SpreadShares(__m128i along, __m128i across) {
  const __m128i product = _mm_srli_epi32(_mm_madd_epi16(along, across), 1);
  const __m128i packed = _mm_packs_epi32(product, product);
  const __m128i doubled = _mm_unpacklo_epi16(packed, packed);
  return {_mm_unpacklo_epi32(doubled, doubled), _mm_unpackhi_epi32(doubled, doubled)};
}

// Four pixels' shading from their texels corner by corner and their weights, zero where `drawn` is clear.
void ShadeFromCorners(const __m128i (&corners)[4], __m128i right, __m128i lower, __m128i drawn,
                      const TintShares& shares, Shading* shading) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i whole = _mm_set1_epi32(256);
  const __m128i left = _mm_sub_epi32(whole, right);
  const __m128i upper = _mm_sub_epi32(whole, lower);
  const PixelPair share[4] = {SpreadShares(left, upper), SpreadShares(right, upper), SpreadShares(left, lower),
                              SpreadShares(right, lower)};
  __m128i sumsLow = zero;
  __m128i sumsHigh = zero;
  for (int corner = 0; corner < 4; ++corner) {
    const __m128i texels = corners[corner];
    sumsLow = _mm_add_epi16(sumsLow, WeighCorner(_mm_unpacklo_epi8(texels, zero), share[corner].first));
    sumsHigh = _mm_add_epi16(sumsHigh, WeighCorner(_mm_unpackhi_epi8(texels, zero), share[corner].second));
  }
  const __m128i tint = _mm_set_epi16(static_cast<short>(shares.lanes[3]), static_cast<short>(shares.lanes[2]),
                                     static_cast<short>(shares.lanes[1]), static_cast<short>(shares.lanes[0]),
                                     static_cast<short>(shares.lanes[3]), static_cast<short>(shares.lanes[2]),
                                     static_cast<short>(shares.lanes[1]), static_cast<short>(shares.lanes[0]));
  const __m128i low =
      _mm_and_si128(_mm_unpacklo_epi32(drawn, drawn), WholeLanes(_mm_mulhi_epu16(_mm_slli_epi16(sumsLow, 1), tint)));
  const __m128i high =
      _mm_and_si128(_mm_unpackhi_epi32(drawn, drawn), WholeLanes(_mm_mulhi_epu16(_mm_slli_epi16(sumsHigh, 1), tint)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(shading), low);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(shading + 2), high);
}

// Two pixels' shading laid over those beneath, in 16-bit lanes.
__m128i LayTwo(__m128i added, __m128i beneath) {
  const __m128i coverage = _mm_shufflehi_epi16(_mm_shufflelo_epi16(added, 0xff), 0xff);
  const __m128i below = _mm_or_si128(beneath, _mm_slli_epi16(beneath, 8));
  const __m128i kept = _mm_sub_epi16(_mm_slli_epi16(beneath, 8), _mm_mulhi_epu16(below, coverage));
  return _mm_srli_epi16(_mm_adds_epu16(_mm_adds_epu16(kept, added), _mm_set1_epi16(128)), 8);
}

// Whether each of two pixels' shading is all zeros, as a 32-bit mask a pixel in the lower half.
__m128i ClearPair(__m128i shading) {
  const __m128i zero = _mm_cmpeq_epi32(shading, _mm_setzero_si128());
  const __m128i both = _mm_and_si128(zero, _mm_shuffle_epi32(zero, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_shuffle_epi32(both, _MM_SHUFFLE(2, 0, 2, 0));
}

void LayFour(const Shading* shading, Uint32* pixels) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shading));
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shading + 2));
  const __m128i beneath = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
  const __m128i laid = _mm_or_si128(
      _mm_packus_epi16(LayTwo(low, _mm_unpacklo_epi8(beneath, zero)), LayTwo(high, _mm_unpackhi_epi8(beneath, zero))),
      _mm_set1_epi32(-0x1000000));
  const __m128i clear = _mm_unpacklo_epi64(ClearPair(low), ClearPair(high));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels),
                   _mm_or_si128(_mm_and_si128(clear, beneath), _mm_andnot_si128(clear, laid)));
}

// The picture as the vector path reads it, and where a pixel's point must fall to be drawn.
struct PictureFrame {
  const Uint32* texels;
  int pitch, lastColumn, lastRow;
  int lowX, highX, lowY, highY;  // In 65,536ths of a texel.
};

// Four 64-bit positions, two to a register, in 65,536ths of a texel.
__m128i Coarse(__m128i pair01, __m128i pair23) {
  const __m128i low01 = _mm_shuffle_epi32(_mm_srli_epi64(pair01, 16), _MM_SHUFFLE(3, 1, 2, 0));
  const __m128i low23 = _mm_shuffle_epi32(_mm_srli_epi64(pair23, 16), _MM_SHUFFLE(3, 1, 2, 0));
  return _mm_unpacklo_epi64(low01, low23);
}

__m128i Clamp(__m128i value, __m128i last) {
  const __m128i above = _mm_andnot_si128(_mm_srai_epi32(value, 31), value);
  const __m128i over = _mm_cmpgt_epi32(above, last);
  return _mm_or_si128(_mm_and_si128(over, last), _mm_andnot_si128(over, above));
}

__m128i Inside(__m128i at, int low, int high) {
  return _mm_and_si128(_mm_cmpgt_epi32(at, _mm_set1_epi32(low - 1)), _mm_cmpgt_epi32(_mm_set1_epi32(high), at));
}

// The texel column (or row) left of (or above) four points and the share of the next, out of 256.
void Split(__m128i at, __m128i& whole, __m128i& share) {
  const __m128i sample = _mm_sub_epi32(at, _mm_set1_epi32(32768));
  whole = _mm_srai_epi32(sample, 16);
  share = _mm_srli_epi32(
      _mm_add_epi32(_mm_and_si128(_mm_srai_epi32(sample, 7), _mm_set1_epi32(0x1ff)), _mm_set1_epi32(1)), 1);
}

// Shades the four pixels whose points are given, two to a register, those past the edges repeating the edge.
void ShadeFour(const PictureFrame& frame, __m128i x01, __m128i x23, __m128i y01, __m128i y23, const TintShares& shares,
               Shading* shading) {
  const __m128i atX = Coarse(x01, x23);
  const __m128i atY = Coarse(y01, y23);
  const __m128i inside = _mm_and_si128(Inside(atX, frame.lowX, frame.highX), Inside(atY, frame.lowY, frame.highY));
  if (_mm_movemask_epi8(inside) == 0) {
    std::fill_n(shading, 4, Shading{});
    return;
  }
  __m128i column, line, across, down;
  Split(atX, column, across);
  Split(atY, line, down);
  const __m128i one = _mm_set1_epi32(1);
  const __m128i lastColumn = _mm_set1_epi32(frame.lastColumn);
  const __m128i lastRow = _mm_set1_epi32(frame.lastRow);
  const __m128i column0 = Clamp(column, lastColumn);
  const __m128i column1 = Clamp(_mm_add_epi32(column, one), lastColumn);
  const __m128i pitch = _mm_set1_epi32(frame.pitch);
  const __m128i upper = _mm_madd_epi16(Clamp(line, lastRow), pitch);
  const __m128i lower = _mm_madd_epi16(Clamp(_mm_add_epi32(line, one), lastRow), pitch);
  alignas(16) int32_t offsets[4][4];
  _mm_store_si128(reinterpret_cast<__m128i*>(offsets[0]), _mm_add_epi32(upper, column0));
  _mm_store_si128(reinterpret_cast<__m128i*>(offsets[1]), _mm_add_epi32(upper, column1));
  _mm_store_si128(reinterpret_cast<__m128i*>(offsets[2]), _mm_add_epi32(lower, column0));
  _mm_store_si128(reinterpret_cast<__m128i*>(offsets[3]), _mm_add_epi32(lower, column1));
  __m128i corners[4];
  __m128i alphas = _mm_setzero_si128();
  for (int corner = 0; corner < 4; ++corner) {
    const int32_t* at = offsets[corner];
    corners[corner] = _mm_and_si128(
        inside, _mm_set_epi32(static_cast<int>(frame.texels[at[3]]), static_cast<int>(frame.texels[at[2]]),
                              static_cast<int>(frame.texels[at[1]]), static_cast<int>(frame.texels[at[0]])));
    alphas = _mm_or_si128(alphas, corners[corner]);
  }
  // Nothing to add where all four texels are clear.
  const __m128i drawn = _mm_andnot_si128(_mm_cmpeq_epi32(_mm_srli_epi32(alphas, 24), _mm_setzero_si128()), inside);
  if (_mm_movemask_epi8(drawn) == 0) {
    std::fill_n(shading, 4, Shading{});
    return;
  }
  ShadeFromCorners(corners, across, down, drawn, shares, shading);
}
#endif

#ifdef VANTLE_FILTER_AVX2
// The AVX2 path does what the SSE2 one does for eight pixels at a time. Its registers hold pixels 0 to 3 in the lower
// half and 4 to 7 in the upper, and the 16-bit work on two pixels at a time in each half, as the SSE2 path does.

// Two pixels' worth of one corner in each half, in 16-bit lanes: each pixel's colour with 255 for its alpha, its weight
// and its shares in four lanes.
VANTLE_AVX2_INLINE __m256i WeighCornerEight(__m256i colour, __m256i weight, __m256i share) {
  return _mm256_mulhi_epu16(_mm256_mullo_epi16(colour, weight), share);
}

struct PixelPairs {
  __m256i first, second;  // Pixels 0, 1, 4 and 5; 2, 3, 6 and 7.
};

VANTLE_AVX2_INLINE __m256i WholeLanesEight(__m256i lanes) {
  const __m256i full = _mm256_cmpeq_epi16(
      _mm256_adds_epu16(lanes, _mm256_set1_epi16(static_cast<short>(65535 - LeastOpaque))), _mm256_set1_epi16(-1));
  return _mm256_blendv_epi8(lanes, _mm256_set1_epi16(static_cast<short>(WholeLane)), full);
}

VANTLE_AVX2_INLINE PixelPairs SpreadSharesEight(__m256i along, __m256i across) {
  const __m256i product = _mm256_srli_epi32(_mm256_madd_epi16(along, across), 1);
  const __m256i packed = _mm256_packs_epi32(product, product);
  const __m256i doubled = _mm256_unpacklo_epi16(packed, packed);
  return {_mm256_unpacklo_epi32(doubled, doubled), _mm256_unpackhi_epi32(doubled, doubled)};
}

VANTLE_AVX2_INLINE void ShadeFromCornersEight(const __m256i (&corners)[4], __m256i right, __m256i lower, __m256i drawn,
                                              __m256i tint, Shading* shading) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i whole = _mm256_set1_epi32(256);
  const __m256i left = _mm256_sub_epi32(whole, right);
  const __m256i upper = _mm256_sub_epi32(whole, lower);
  const PixelPairs share[4] = {SpreadSharesEight(left, upper), SpreadSharesEight(right, upper),
                               SpreadSharesEight(left, lower), SpreadSharesEight(right, lower)};
  __m256i sumsLow = zero;
  __m256i sumsHigh = zero;
  // Each pixel's weight, its alpha out of 256, spread over its four lanes.
  const __m256i spreadLow =
      _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5);
  const __m256i spreadHigh = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9, 8, 9,
                                              8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
  const __m256i opaque = _mm256_set1_epi32(-0x1000000);
  for (int corner = 0; corner < 4; ++corner) {
    const __m256i texels = corners[corner];
    const __m256i weight = _mm256_add_epi32(_mm256_srli_epi32(texels, 24), _mm256_srli_epi32(texels, 31));
    const __m256i colour = _mm256_or_si256(texels, opaque);
    sumsLow = _mm256_add_epi16(sumsLow, WeighCornerEight(_mm256_unpacklo_epi8(colour, zero),
                                                         _mm256_shuffle_epi8(weight, spreadLow), share[corner].first));
    sumsHigh =
        _mm256_add_epi16(sumsHigh, WeighCornerEight(_mm256_unpackhi_epi8(colour, zero),
                                                    _mm256_shuffle_epi8(weight, spreadHigh), share[corner].second));
  }
  const __m256i low = _mm256_and_si256(_mm256_unpacklo_epi32(drawn, drawn),
                                       WholeLanesEight(_mm256_mulhi_epu16(_mm256_slli_epi16(sumsLow, 1), tint)));
  const __m256i high = _mm256_and_si256(_mm256_unpackhi_epi32(drawn, drawn),
                                        WholeLanesEight(_mm256_mulhi_epu16(_mm256_slli_epi16(sumsHigh, 1), tint)));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(shading), _mm256_permute2x128_si256(low, high, 0x20));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(shading + 4), _mm256_permute2x128_si256(low, high, 0x31));
}

VANTLE_AVX2_INLINE __m256i ClampEight(__m256i value, __m256i last) {
  return _mm256_min_epi32(_mm256_max_epi32(value, _mm256_setzero_si256()), last);
}

VANTLE_AVX2_INLINE __m256i InsideEight(__m256i at, int low, int high) {
  return _mm256_and_si256(_mm256_cmpgt_epi32(at, _mm256_set1_epi32(low - 1)),
                          _mm256_cmpgt_epi32(_mm256_set1_epi32(high), at));
}

VANTLE_AVX2_INLINE void SplitEight(__m256i at, __m256i& whole, __m256i& share) {
  const __m256i sample = _mm256_sub_epi32(at, _mm256_set1_epi32(32768));
  whole = _mm256_srai_epi32(sample, 16);
  share = _mm256_srli_epi32(
      _mm256_add_epi32(_mm256_and_si256(_mm256_srai_epi32(sample, 7), _mm256_set1_epi32(0x1ff)), _mm256_set1_epi32(1)),
      1);
}

// Shades eight pixels from their points in 65,536ths of a texel, those where `wanted` is clear left out.
VANTLE_AVX2_INLINE void ShadeEight(const PictureFrame& frame, __m256i atX, __m256i atY, __m256i wanted, __m256i tint,
                                   Shading* shading) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i inside = _mm256_and_si256(
      wanted, _mm256_and_si256(InsideEight(atX, frame.lowX, frame.highX), InsideEight(atY, frame.lowY, frame.highY)));
  if (_mm256_testz_si256(inside, inside)) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(shading), zero);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(shading + 4), zero);
    return;
  }
  __m256i column, line, across, down;
  SplitEight(atX, column, across);
  SplitEight(atY, line, down);
  const __m256i one = _mm256_set1_epi32(1);
  const __m256i lastColumn = _mm256_set1_epi32(frame.lastColumn);
  const __m256i lastRow = _mm256_set1_epi32(frame.lastRow);
  const __m256i column0 = ClampEight(column, lastColumn);
  const __m256i column1 = ClampEight(_mm256_add_epi32(column, one), lastColumn);
  const __m256i pitch = _mm256_set1_epi32(frame.pitch);
  const __m256i upper = _mm256_madd_epi16(ClampEight(line, lastRow), pitch);
  const __m256i lower = _mm256_madd_epi16(ClampEight(_mm256_add_epi32(line, one), lastRow), pitch);
  __m256i corners[4];
  // Where each pixel drawn reads two texels side by side within a row, each pair is read as one 64-bit element: four
  // gathers of four elements in place of four of eight, which over clear parts of a picture are most of the work. A
  // group that reaches past the first or the last column, whose pairs the edge would split, reads texel by texel.
  const __m256i splitByEdge = _mm256_andnot_si256(
      _mm256_and_si256(_mm256_cmpgt_epi32(column, _mm256_set1_epi32(-1)), _mm256_cmpgt_epi32(lastColumn, column)),
      inside);
  if (_mm256_testz_si256(splitByEdge, splitByEdge)) {
    const auto* pairs = reinterpret_cast<const long long*>(frame.texels);
    const __m256i insideLow = _mm256_cvtepi32_epi64(_mm256_castsi256_si128(inside));
    const __m256i insideHigh = _mm256_cvtepi32_epi64(_mm256_extracti128_si256(inside, 1));
    const __m256i top = _mm256_add_epi32(upper, column0);
    const __m256i bottom = _mm256_add_epi32(lower, column0);
    // Four pixels' pairs, left texel then right, as the four left texels and then the four right ones.
    const __m256i apart = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    const __m256i upperLow = _mm256_permutevar8x32_epi32(
        _mm256_mask_i32gather_epi64(zero, pairs, _mm256_castsi256_si128(top), insideLow, 4), apart);
    const __m256i upperHigh = _mm256_permutevar8x32_epi32(
        _mm256_mask_i32gather_epi64(zero, pairs, _mm256_extracti128_si256(top, 1), insideHigh, 4), apart);
    const __m256i lowerLow = _mm256_permutevar8x32_epi32(
        _mm256_mask_i32gather_epi64(zero, pairs, _mm256_castsi256_si128(bottom), insideLow, 4), apart);
    const __m256i lowerHigh = _mm256_permutevar8x32_epi32(
        _mm256_mask_i32gather_epi64(zero, pairs, _mm256_extracti128_si256(bottom, 1), insideHigh, 4), apart);
    corners[0] = _mm256_permute2x128_si256(upperLow, upperHigh, 0x20);
    corners[1] = _mm256_permute2x128_si256(upperLow, upperHigh, 0x31);
    corners[2] = _mm256_permute2x128_si256(lowerLow, lowerHigh, 0x20);
    corners[3] = _mm256_permute2x128_si256(lowerLow, lowerHigh, 0x31);
  } else {
    const auto* texels = reinterpret_cast<const int*>(frame.texels);
    corners[0] = _mm256_mask_i32gather_epi32(zero, texels, _mm256_add_epi32(upper, column0), inside, 4);
    corners[1] = _mm256_mask_i32gather_epi32(zero, texels, _mm256_add_epi32(upper, column1), inside, 4);
    corners[2] = _mm256_mask_i32gather_epi32(zero, texels, _mm256_add_epi32(lower, column0), inside, 4);
    corners[3] = _mm256_mask_i32gather_epi32(zero, texels, _mm256_add_epi32(lower, column1), inside, 4);
  }
  const __m256i alphas =
      _mm256_or_si256(_mm256_or_si256(corners[0], corners[1]), _mm256_or_si256(corners[2], corners[3]));
  // Nothing to add where all four texels are clear.
  const __m256i drawn = _mm256_andnot_si256(_mm256_cmpeq_epi32(_mm256_srli_epi32(alphas, 24), zero), inside);
  if (_mm256_testz_si256(drawn, drawn)) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(shading), zero);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(shading + 4), zero);
    return;
  }
  ShadeFromCornersEight(corners, across, down, drawn, tint, shading);
}

// Eight 64-bit positions, those of the even pixels in one register and of the odd ones in the other, as eight points in
// 65,536ths of a texel, in order.
VANTLE_AVX2_INLINE __m256i CoarseEight(__m256i even, __m256i odd) {
  return _mm256_blend_epi32(_mm256_srli_epi64(even, 16), _mm256_slli_epi64(odd, 16), 0xaa);
}

// The positions of four pixels two apart, from `first` on.
VANTLE_AVX2_INLINE __m256i EveryOther(int64_t start, int64_t step, int first) {
  return _mm256_set_epi64x(start + (first + 6) * step, start + (first + 4) * step, start + (first + 2) * step,
                           start + first * step);
}

// Shades `count` pixels of a row, from the point of the first and the step from one to the next.
VANTLE_AVX2 void ShadeRunEight(const PictureFrame& frame, int64_t texelX, int64_t texelY, int64_t stepX, int64_t stepY,
                               int count, const TintShares& shares, Shading* shading) {
  __m256i evenX = EveryOther(texelX, stepX, 0);
  __m256i oddX = EveryOther(texelX, stepX, 1);
  __m256i evenY = EveryOther(texelY, stepY, 0);
  __m256i oddY = EveryOther(texelY, stepY, 1);
  const __m256i eightX = _mm256_set1_epi64x(8 * stepX);
  const __m256i eightY = _mm256_set1_epi64x(8 * stepY);
  uint64_t tintLanes = 0;
  for (int lane = 0; lane < 4; ++lane) tintLanes |= uint64_t{shares.lanes[lane]} << (16 * lane);
  const __m256i tint = _mm256_set1_epi64x(static_cast<int64_t>(tintLanes));
  const __m256i all = _mm256_set1_epi32(-1);
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    ShadeEight(frame, CoarseEight(evenX, oddX), CoarseEight(evenY, oddY), all, tint, shading + x);
    evenX = _mm256_add_epi64(evenX, eightX);
    oddX = _mm256_add_epi64(oddX, eightX);
    evenY = _mm256_add_epi64(evenY, eightY);
    oddY = _mm256_add_epi64(oddY, eightY);
  }
  if (x < count) {
    // The last few pixels are shaded eight at a time too, and only those of the row kept.
    const __m256i wanted = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    Shading last[8];
    ShadeEight(frame, CoarseEight(evenX, oddX), CoarseEight(evenY, oddY), wanted, tint, last);
    std::copy_n(last, count - x, shading + x);
  }
}

// Four pixels' shading laid over those beneath, in 16-bit lanes. A pixel with nothing added keeps its own alpha; any
// other comes out opaque.
VANTLE_AVX2_INLINE __m256i LayFourWide(__m256i added, __m256i beneath) {
  const __m256i coverage = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(added, 0xff), 0xff);
  const __m256i below = _mm256_or_si256(beneath, _mm256_slli_epi16(beneath, 8));
  const __m256i kept = _mm256_sub_epi16(_mm256_slli_epi16(beneath, 8), _mm256_mulhi_epu16(below, coverage));
  const __m256i laid = _mm256_srli_epi16(_mm256_adds_epu16(_mm256_adds_epu16(kept, added), _mm256_set1_epi16(128)), 8);
  const __m256i clear = _mm256_cmpeq_epi64(added, _mm256_setzero_si256());
  const __m256i opaque = _mm256_or_si256(laid, _mm256_set1_epi64x(int64_t{0xff} << 48));
  return _mm256_blendv_epi8(opaque, beneath, clear);
}

VANTLE_AVX2_INLINE void LayEight(const Shading* shading, Uint32* pixels) {
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shading));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shading + 4));
  const __m256i beneathLow = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)));
  const __m256i beneathHigh = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 4)));
  const __m256i packed = _mm256_packus_epi16(LayFourWide(low, beneathLow), LayFourWide(high, beneathHigh));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), _mm256_permute4x64_epi64(packed, 0xd8));
}

VANTLE_AVX2 void LayRowEight(const Shading* shading, Uint32* pixels, int count) {
  int x = 0;
  for (; x + 8 <= count; x += 8) LayEight(shading + x, pixels + x);
  for (; x < count; ++x) pixels[x] = LayPortable(shading[x], pixels[x]);
}
#endif

void LayRow(const Shading* shading, Uint32* pixels, int count, Width width) {
#ifdef VANTLE_FILTER_AVX2
  if (width == Width::Eight) return LayRowEight(shading, pixels, count);
#endif
  int x = 0;
#ifdef VANTLE_FILTER_SSE2
  if (width != Width::One) {
    for (; x + 4 <= count; x += 4) LayFour(shading + x, pixels + x);
  }
#endif
  for (; x < count; ++x) pixels[x] = LayPortable(shading[x], pixels[x]);
}

// Everything about one blit that holds for all its pixels: where each pixel's texel point lies, the tint's shares and
// the part of the target that the picture may reach.
class Filter {
 public:
  // `bounds` is the target's size, or the part of it that is asked for.
  Filter(const TurnedBlit& blit, const SDL_Surface& picture, const Rect& bounds, FilterPath path);

  // False when nothing is drawn.
  bool Reaches() const { return reaches; }
  // The rows [Top, Bottom) that the picture may reach.
  int Top() const { return top; }
  int Bottom() const { return bottom; }
  // The columns [first, end) of row `y` that the picture may reach, within [from, to).
  std::pair<int, int> Span(int y, int from, int to) const;
  // Shades the pixels [first, end) of row `y`.
  void Shade(int y, int first, int end, Shading* shading) const;

 private:
  bool Gather(int64_t texelX, int64_t texelY, TexelCorners& corners) const;

  const Uint32* texels = nullptr;
  ptrdiff_t texelPitch = 0;
  int lastColumn = 0;
  int lastRow = 0;
  Unmapping unit{};
  bool reaches = false;
  int left = 0, right = 0, top = 0, bottom = 0;
  int64_t stepXx = 0, stepXy = 0, stepYx = 0, stepYy = 0, startX = 0, startY = 0;
  int coarseLowX = 0, coarseHighX = 0, coarseLowY = 0, coarseHighY = 0;
  TintShares shares{};
  Width width = Width::One;
};

Filter::Filter(const TurnedBlit& blit, const SDL_Surface& picture, const Rect& bounds, FilterPath path) {
  const auto mapping = Unmap(blit.Placement);
  const Rect area = blit.Placement.Bounds({0, 0, 1, 1}).Intersection(blit.Clip).Intersection(bounds);
  if (!mapping || area.IsEmpty() || picture.w <= 0 || picture.h <= 0) return;
  unit = *mapping;

  // From a pixel's column and row to the texel point under its centre, y down.
  const double sourceX = blit.Source.x;
  const double sourceY = blit.Source.y;
  const double sourceWidth = blit.Source.width;
  const double sourceHeight = blit.Source.height;
  const double originX = sourceX + sourceWidth * (unit.ax * 0.5 + unit.bx * 0.5 + unit.cx);
  const double originY = sourceY + sourceHeight * (unit.ay * 0.5 + unit.by * 0.5 + unit.cy);
  left = static_cast<int>(area.x);
  top = static_cast<int>(area.y);
  right = static_cast<int>(std::lround(area.Max().x));
  bottom = static_cast<int>(std::lround(area.Max().y));
  // Every texel point worked out below, and each term of it, lies within this reach of the texel origin, so that it
  // fits the fixed point. It is passed only by a picture turned so nearly edge-on that it is a small fraction of a
  // pixel across, which is not drawn.
  constexpr double Reach = 1 << 30;
  const auto reach = [&](double origin, double across, double down) {
    return std::abs(origin) + std::abs(across) * right + std::abs(down) * bottom;
  };
  if (!(reach(originX, sourceWidth * unit.ax, sourceWidth * unit.bx) < Reach) ||
      !(reach(originY, sourceHeight * unit.ay, sourceHeight * unit.by) < Reach) ||
      !(std::abs(sourceX) + std::abs(sourceWidth) < Reach) || !(std::abs(sourceY) + std::abs(sourceHeight) < Reach)) {
    return;
  }
  reaches = true;
  stepXx = ToFixed(sourceWidth * unit.ax);
  stepXy = ToFixed(sourceWidth * unit.bx);
  stepYx = ToFixed(sourceHeight * unit.ay);
  stepYy = ToFixed(sourceHeight * unit.by);
  startX = ToFixed(originX);
  startY = ToFixed(originY);
  const int64_t lowX = ToFixed(sourceX);
  const int64_t highX = ToFixed(sourceX + sourceWidth);
  const int64_t lowY = ToFixed(sourceY);
  const int64_t highY = ToFixed(sourceY + sourceHeight);

  const auto share = [](float value) {
    return static_cast<uint16_t>(std::min(std::lround(std::clamp(value, 0.0f, 1.0f) * 65536), 65535L));
  };
  const Color tint = blit.Tint;
  const float opacity = std::clamp(tint.a, 0.0f, 1.0f);
  // Added light leaves the pixel beneath whole: no coverage takes from it.
  shares = {{share(std::min(tint.b, 1.0f) * opacity), share(std::min(tint.g, 1.0f) * opacity),
             share(std::min(tint.r, 1.0f) * opacity),
             blit.Blend == BlendMode::Additive ? uint16_t{0} : share(opacity)}};

  lastColumn = picture.w - 1;
  lastRow = picture.h - 1;
  texels = static_cast<const Uint32*>(picture.pixels);
  texelPitch = picture.pitch / 4;
  // A pixel is drawn where its centre, to a 65,536th of a texel, falls within the source.
  coarseLowX = Coarse(lowX);
  coarseHighX = Coarse(highX);
  coarseLowY = Coarse(lowY);
  coarseHighY = Coarse(highY);
  // The vector paths work out texel points in 32 bits and offsets in 16-bit products, which holds for pictures
  // below 16,384 texels a side stepped by less than 4,096 texels a pixel.
  constexpr int64_t Far = int64_t{4096} << FractionBits;
  const bool vectorsFit = picture.w < 16384 && picture.h < 16384 && texelPitch < 16384 && std::abs(stepXx) < Far &&
                          std::abs(stepYx) < Far && std::abs(lowX) < Far * 4 && std::abs(highX) < Far * 4 &&
                          std::abs(lowY) < Far * 4 && std::abs(highY) < Far * 4;
  width = vectorsFit ? WidthFor(path) : Width::One;
}

std::pair<int, int> Filter::Span(int y, int from, int to) const {
  const double centre = static_cast<double>(y) + 0.5;
  const auto alongX = ColumnsInside(unit.bx * centre + unit.cx, unit.ax);
  const auto alongY = ColumnsInside(unit.by * centre + unit.cy, unit.ay);
  const double first = std::max({alongX.first, alongY.first, static_cast<double>(std::max(left, from))});
  const double end = std::min({alongX.second, alongY.second, static_cast<double>(std::min(right, to))});
  if (first >= end) return {0, 0};
  return {static_cast<int>(std::floor(first)), static_cast<int>(std::ceil(end))};
}

// The four texels round a pixel's point and their weights; false where the pixel is left as it is.
bool Filter::Gather(int64_t texelX, int64_t texelY, TexelCorners& corners) const {
  const int atX = Coarse(texelX);
  const int atY = Coarse(texelY);
  if (atX < coarseLowX || atX >= coarseHighX || atY < coarseLowY || atY >= coarseHighY) return false;
  const int64_t sampleX = texelX - Half;
  const int64_t sampleY = texelY - Half;
  const auto column = static_cast<int>(sampleX >> FractionBits);
  const auto line = static_cast<int>(sampleY >> FractionBits);
  // Those past the edges repeat the edge.
  Uint32* corner = corners.texels;
  if (static_cast<unsigned>(column) < static_cast<unsigned>(lastColumn) &&
      static_cast<unsigned>(line) < static_cast<unsigned>(lastRow)) {
    const Uint32* upper = texels + line * texelPitch + column;
    corner[0] = upper[0];
    corner[1] = upper[1];
    corner[2] = upper[texelPitch];
    corner[3] = upper[texelPitch + 1];
  } else {
    const int column0 = std::clamp(column, 0, lastColumn);
    const int column1 = std::clamp(column + 1, 0, lastColumn);
    const Uint32* upper = texels + std::clamp(line, 0, lastRow) * texelPitch;
    const Uint32* lower = texels + std::clamp(line + 1, 0, lastRow) * texelPitch;
    corner[0] = upper[column0];
    corner[1] = upper[column1];
    corner[2] = lower[column0];
    corner[3] = lower[column1];
  }
  // Nothing to add: the pixel would come out as it is.
  if (((corner[0] | corner[1] | corner[2] | corner[3]) >> 24) == 0) return false;
  // Out of 256, rounded: 256 gives the whole weight to the second texel.
  corners.across = ((static_cast<uint32_t>(sampleX >> (FractionBits - 9)) & 0x1ff) + 1) >> 1;
  corners.down = ((static_cast<uint32_t>(sampleY >> (FractionBits - 9)) & 0x1ff) + 1) >> 1;
  return true;
}

void Filter::Shade(int y, int first, int end, Shading* shading) const {
  int64_t texelX = startX + stepXx * first + stepXy * y;
  int64_t texelY = startY + stepYx * first + stepYy * y;
  int x = first;
#if defined(VANTLE_FILTER_SSE2) || defined(VANTLE_FILTER_AVX2)
  const PictureFrame frame{
      texels, static_cast<int>(texelPitch), lastColumn, lastRow, coarseLowX, coarseHighX, coarseLowY, coarseHighY};
#endif
#ifdef VANTLE_FILTER_AVX2
  if (width == Width::Eight) return ShadeRunEight(frame, texelX, texelY, stepXx, stepYx, end - first, shares, shading);
#endif
#ifdef VANTLE_FILTER_SSE2
  if (width == Width::Four && x + 4 <= end) {
    __m128i x01 = _mm_set_epi64x(texelX + stepXx, texelX);
    __m128i x23 = _mm_set_epi64x(texelX + 3 * stepXx, texelX + 2 * stepXx);
    __m128i y01 = _mm_set_epi64x(texelY + stepYx, texelY);
    __m128i y23 = _mm_set_epi64x(texelY + 3 * stepYx, texelY + 2 * stepYx);
    const __m128i fourX = _mm_set1_epi64x(4 * stepXx);
    const __m128i fourY = _mm_set1_epi64x(4 * stepYx);
    for (; x + 4 <= end; x += 4) {
      ShadeFour(frame, x01, x23, y01, y23, shares, shading + (x - first));
      x01 = _mm_add_epi64(x01, fourX);
      x23 = _mm_add_epi64(x23, fourX);
      y01 = _mm_add_epi64(y01, fourY);
      y23 = _mm_add_epi64(y23, fourY);
    }
    texelX = startX + stepXx * x + stepXy * y;
    texelY = startY + stepYx * x + stepYy * y;
  }
#endif
  for (; x < end; ++x, texelX += stepXx, texelY += stepYx) {
    TexelCorners corners;
    shading[x - first] = Gather(texelX, texelY, corners) ? ShadePortable(corners, shares) : Shading{};
  }
}

}  // namespace

void TurnedBlit::Draw(const SDL_Surface& picture, SDL_Surface& target, FilterPath path, const RowSpans* hidden) const {
  const Filter filter(*this, picture, {0, 0, static_cast<float>(target.w), static_cast<float>(target.h)}, path);
  if (!filter.Reaches()) return;
  std::vector<Shading> row;
  for (int y = filter.Top(); y < filter.Bottom(); ++y) {
    // Only the span of the row that the picture can reach is visited, and of it what is not hidden.
    const auto [first, end] = filter.Span(y, 0, target.w);
    ForEachShown(hidden, y, first, end, [&](int from, int to) {
      row.resize(static_cast<size_t>(to - from));
      filter.Shade(y, from, to, row.data());
      LayRow(row.data(), const_cast<Uint32*>(RowOf(target, y)) + from, to - from, WidthFor(path));
    });
  }
}

void TurnedBlit::Covered(const PixelRect& core, const PixelRect& area, std::vector<Span>& rows) const {
  rows.assign(static_cast<size_t>(std::max(area.height, 0)), Span{});
  const auto mapping = Unmap(Placement);
  if (area.IsEmpty() || core.IsEmpty() || !mapping || Blend != BlendMode::Normal || !(Tint.a >= 1) ||
      !(Source.width > 0 && Source.height > 0)) {
    return;
  }
  const Unmapping& unit = *mapping;
  // As the filter works out a pixel's texel point: start + across * x + down * y.
  const double startX = Source.x + Source.width * (unit.ax * 0.5 + unit.bx * 0.5 + unit.cx);
  const double startY = Source.y + Source.height * (unit.ay * 0.5 + unit.by * 0.5 + unit.cy);
  const double acrossX = Source.width * unit.ax;
  const double downX = Source.width * unit.bx;
  const double acrossY = Source.height * unit.ay;
  const double downY = Source.height * unit.by;
  // The filter draws nothing where its fixed point would not hold a texel point; past any target's size, so as to
  // hold wherever it is drawn.
  constexpr double Reach = 1 << 30;
  constexpr double Farthest = 1 << 16;
  const auto reach = [&](double origin, double across, double down) {
    return std::abs(origin) + (std::abs(across) + std::abs(down)) * Farthest;
  };
  if (!(reach(startX, acrossX, downX) < Reach) || !(reach(startY, acrossY, downY) < Reach) ||
      std::max(std::abs(area.x), std::abs(area.Right())) > Farthest ||
      std::max(std::abs(area.y), std::abs(area.Bottom())) > Farthest) {
    return;
  }
  // A point takes the texels half a texel to either side of it, and must fall within the source to be drawn. The
  // margin is far wider than the fixed point's error, a few millionths of a texel.
  constexpr double Margin = 1.0 / 256;
  const double lowX = std::max(core.x + 0.5, static_cast<double>(Source.x)) + Margin;
  const double highX = std::min(core.Right() - 0.5, static_cast<double>(Source.x) + Source.width) - Margin;
  const double lowY = std::max(core.y + 0.5, static_cast<double>(Source.y)) + Margin;
  const double highY = std::min(core.Bottom() - 0.5, static_cast<double>(Source.y) + Source.height) - Margin;
  if (!(lowX < highX && lowY < highY)) return;
  // The columns whose point lies in [low, high] along one axis, from the point of column 0 and the step.
  constexpr double all = std::numeric_limits<double>::infinity();
  const auto columns = [&](double at, double step, double low, double high) -> std::pair<double, double> {
    if (std::abs(step) < 1e-12) return at >= low && at <= high ? std::pair{-all, all} : std::pair{all, -all};
    double from = (low - at) / step;
    double to = (high - at) / step;
    if (from > to) std::swap(from, to);
    return {from, to};
  };
  const double clipLeft = std::max<double>(area.x, std::ceil(Clip.x));
  const double clipRight = std::min<double>(area.Right(), std::floor(Clip.x + Clip.width));
  const double clipTop = std::ceil(Clip.y);
  const double clipBottom = std::floor(Clip.y + Clip.height);
  for (int y = area.y; y < area.Bottom(); ++y) {
    if (y < clipTop || y + 1 > clipBottom) continue;
    const auto alongX = columns(startX + downX * y, acrossX, lowX, highX);
    const auto alongY = columns(startY + downY * y, acrossY, lowY, highY);
    const double first = std::max({std::ceil(alongX.first), std::ceil(alongY.first), clipLeft});
    const double end = std::min({std::floor(alongX.second) + 1, std::floor(alongY.second) + 1, clipRight});
    if (first < end) rows[static_cast<size_t>(y - area.y)] = {static_cast<int>(first), static_cast<int>(end)};
  }
}

void TurnedBlit::Shade(const SDL_Surface& picture, const PixelRect& area, ShadingRuns& shading, FilterPath path) const {
  // Pixels left alone between two runs cost less kept than a run of their own, up to so many.
  constexpr int ShortestGap = sizeof(ShadingRuns::Run) / sizeof(Shading) + 1;
  shading.Area = area;
  shading.RowStarts.clear();
  shading.Runs.clear();
  shading.Pixels.clear();
  if (area.IsEmpty()) return;
  shading.RowStarts.reserve(static_cast<size_t>(area.height) + 1);
  const Filter filter(*this, picture, {0, 0, static_cast<float>(area.Right()), static_cast<float>(area.Bottom())},
                      path);
  std::vector<Shading> row(static_cast<size_t>(area.width));
  const auto changes = [&](int x) { return !(row[static_cast<size_t>(x)] == Shading{}); };
  for (int y = area.y; y < area.Bottom(); ++y) {
    shading.RowStarts.push_back(static_cast<uint32_t>(shading.Runs.size()));
    if (!filter.Reaches() || y < filter.Top() || y >= filter.Bottom()) continue;
    const auto [first, end] = filter.Span(y, area.x, area.Right());
    if (first >= end) continue;
    const int count = end - first;
    filter.Shade(y, first, end, row.data());
    for (int x = 0; x < count;) {
      if (!changes(x)) {
        ++x;
        continue;
      }
      // A run ends where ShortestGap pixels in a row, or the span, are left alone.
      int runEnd = x + 1;
      for (int gap = 0, next = runEnd; next < count && gap < ShortestGap; ++next) {
        gap = changes(next) ? 0 : gap + 1;
        if (gap == 0) runEnd = next + 1;
      }
      shading.Runs.push_back({first + x, first + runEnd, shading.Pixels.size()});
      shading.Pixels.insert(shading.Pixels.end(), row.begin() + x, row.begin() + runEnd);
      x = runEnd;
    }
  }
  shading.RowStarts.push_back(static_cast<uint32_t>(shading.Runs.size()));
}

void LayShading(const ShadingRuns& shading, const PixelRect& within, SDL_Surface& target, FilterPath path,
                const RowSpans* hidden) {
  const PixelRect& area = shading.Area;
  const PixelRect laid = within.Intersection(area).Intersection({0, 0, target.w, target.h});
  if (laid.IsEmpty() || shading.RowStarts.size() != static_cast<size_t>(area.height) + 1) return;
  for (int y = laid.y; y < laid.Bottom(); ++y) {
    Uint32* pixels = const_cast<Uint32*>(RowOf(target, y));
    const auto row = static_cast<size_t>(y - area.y);
    for (uint32_t index = shading.RowStarts[row]; index < shading.RowStarts[row + 1]; ++index) {
      const ShadingRuns::Run& run = shading.Runs[index];
      const int first = std::max(run.First, laid.x);
      const int end = std::min(run.End, laid.Right());
      if (first >= end) continue;
      const Shading* from = shading.Pixels.data() + run.At;
      ForEachShown(hidden, y, first, end,
                   [&](int x, int to) { LayRow(from + (x - run.First), pixels + x, to - x, WidthFor(path)); });
    }
  }
}

bool HasFilterPath(FilterPath path) {
  return path == FilterPath::Fastest || path == FilterPath::Portable || WidthFor(path) != Width::One;
}

}  // namespace Vantle

#undef VANTLE_AVX2
#undef VANTLE_AVX2_INLINE
#undef VANTLE_FILTER_AVX2
#undef VANTLE_FILTER_SSE2
