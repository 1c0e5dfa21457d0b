// Sliced pictures: corners kept as they are, edges and middle stretched.
#pragma once

#include <array>
#include <compare>

#include "engine/draw/surface.h"
#include "engine/math/rect.h"

struct SDL_Surface;

namespace Vantle {

// Where one axis of a sliced picture is cut, as fractions of the texture and of the area that it covers.
struct Cuts {
  Cuts(float first, float last, int textureSide, float areaSide);

  std::array<float, 4> Source{};
  std::array<float, 4> Area{};
};

// The nine cells of a picture rasterised at its texture's size and cut at its borders, in texture pixels, over an
// area of whole pixels.
struct Slicing {
  int TextureWidth = 0;
  int TextureHeight = 0;
  int Left = 0;
  int Right = 0;
  int Top = 0;
  int Bottom = 0;
  int AreaWidth = 0;
  int AreaHeight = 0;

  struct Cell {
    Rect Part;    // Of the area.
    Rect Source;  // Of the texture.
  };
  std::array<Cell, 9> Cells(float areaWidth, float areaHeight) const;
  auto operator<=>(const Slicing&) const = default;
};

// The picture laid over the slicing's whole area by a software renderer, each cell stretched as it would be on the
// screen, so that the result can be drawn one to one.
Surface ComposeSlices(Surface picture, const Slicing& slicing);

}  // namespace Vantle
