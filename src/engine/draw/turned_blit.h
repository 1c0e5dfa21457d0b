// SDL's software renderer samples turned pictures without filtering, which would make screenshots ragged.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/damage.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/row_spans.h"

struct SDL_Surface;

namespace Vantle {

// Which code filters: the fastest that the processor has, the plain one that every machine runs, or one of the vector
// ones of x86-64, four pixels at a time with SSE2 or eight with AVX2. All give the same pixels. A path that the
// processor lacks filters as the portable one does.
enum class FilterPath { Fastest, Portable, Sse2, Avx2 };

// Whether the processor runs `path` itself rather than the portable path in its place.
bool HasFilterPath(FilterPath path);

// What a picture does to one pixel of an opaque target, in 256ths of a level: what it adds to the blue, green and red
// of the pixel, and how much of the pixel beneath it covers. All four zero leave the pixel as it is.
struct Shading {
  uint16_t Lanes[4];  // Blue, green, red, coverage: the order of a pixel's bytes.

  bool operator==(const Shading&) const = default;
};

// The shading of an area, row after row, kept small: of each row only the runs of pixels that it changes, with the few
// pixels that it leaves alone between two runs that lie close together. A turned picture leaves alone the corners of
// its bounds, and most pictures the pixels under their clear texels: the rays behind a member, more than half of
// theirs.
struct ShadingRuns {
  struct Run {
    int First = 0;  // The pixels of the row from First up to End,
    int End = 0;
    size_t At = 0;  // at this place in Pixels.

    bool operator==(const Run&) const = default;
  };

  PixelRect Area;
  std::vector<uint32_t> RowStarts;  // The first run of each row of the area, and the number of runs after them.
  std::vector<Run> Runs;
  std::vector<Shading> Pixels;

  // The memory held, which a shading made into it again uses before taking more.
  size_t Bytes() const {
    return RowStarts.capacity() * sizeof(uint32_t) + Runs.capacity() * sizeof(Run) +
           Pixels.capacity() * sizeof(Shading);
  }
  // Gives back what the lists hold beyond a tenth more than they use.
  void LetSlackGo() {
    const auto fit = [](auto& list) {
      if (list.capacity() > list.size() + list.size() / 10) list.shrink_to_fit();
    };
    fit(RowStarts);
    fit(Runs);
    fit(Pixels);
  }
  bool operator==(const ShadingRuns& other) const {
    return Area == other.Area && RowStarts == other.RowStarts && Runs == other.Runs && Pixels == other.Pixels;
  }
};

struct TurnedBlit {
  Rect Source;       // In the picture's pixels, y down.
  Affine Placement;  // From the unit square to the target's pixels.
  Rect Clip;         // In the target's pixels.
  Color Tint;
  BlendMode Blend = BlendMode::Normal;

  // Blends with a linear filter onto an opaque target, leaving alone what `hidden` holds.
  void Draw(const SDL_Surface& picture, SDL_Surface& target, FilterPath path = FilterPath::Fastest,
            const RowSpans* hidden = nullptr) const;
  // What Draw would do to each pixel of `area`, of a target `area.Right()` by `area.Bottom()` pixels or larger, into
  // `shading`, whatever it held before; pixels outside the picture or the clip are left alone. Laid over the target,
  // any part of it gives the pixels that Draw gives there.
  void Shade(const SDL_Surface& picture, const PixelRect& area, ShadingRuns& shading,
             FilterPath path = FilterPath::Fastest) const;
  // The pixels of `area` that Draw, or shading laid, gives the same whatever lay beneath them, as they take texels of
  // `core` alone, a rectangle of the picture's texels that are all fully opaque: into `rows`, a span for each row of
  // `area`, empty where there are none. A blit covers only with the normal blend and a fully opaque tint. Conservative:
  // a pixel that the filter gives any of a texel outside the core, or that lies near enough to that for rounding to
  // decide, is left out.
  void Covered(const PixelRect& core, const PixelRect& area, std::vector<Span>& rows) const;
};

// Lays the part `within` of the shading over the same pixels of the target, leaving alone what `hidden` holds.
void LayShading(const ShadingRuns& shading, const PixelRect& within, SDL_Surface& target,
                FilterPath path = FilterPath::Fastest, const RowSpans* hidden = nullptr);

}  // namespace Vantle
