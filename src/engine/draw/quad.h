// Textured quads as SDL draws them.
#pragma once

#include <SDL.h>

#include <array>
#include <cmath>

#include "engine/math/rect.h"

namespace Vantle {

// SDL's software renderer truncates texture coordinates to whole texels.
inline constexpr float TexelNudge = 0.01f;

// Rounded to the nearest whole pixel, halves up.
inline Vec2 SnappedToPixels(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }

// A textured quad of SDL's, its corners in the order top left, top right, bottom right, bottom left. `part` is a
// fraction of the area spanned from `corner` by `across` and `down`, and `source` one of the texture, y down. Positions
// are rounded to whole pixels.
std::array<SDL_Vertex, 4> QuadVertices(Vec2 corner, Vec2 across, Vec2 down, const Rect& part, const Rect& source,
                                       SDL_Color color, int textureWidth, int textureHeight);
inline constexpr std::array<int, 6> QuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace Vantle
