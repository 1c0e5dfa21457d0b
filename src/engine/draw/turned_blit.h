// SDL's software renderer samples turned pictures without filtering, which would make screenshots ragged.
#pragma once

#include "engine/draw/draw_list.h"

struct SDL_Surface;

namespace Vantle {

// Which code filters: the fastest that the processor has, or the plain one that every machine runs. Both give the same
// pixels.
enum class FilterPath { Fastest, Portable };

struct TurnedBlit {
  Rect Source;       // In the picture's pixels, y down.
  Affine Placement;  // From the unit square to the target's pixels.
  Rect Clip;         // In the target's pixels.
  Color Tint;
  BlendMode Blend = BlendMode::Normal;

  // Blends with a linear filter onto an opaque target.
  void Draw(const SDL_Surface& picture, SDL_Surface& target, FilterPath path = FilterPath::Fastest) const;
};

}  // namespace Vantle
