/*
 * Cuts a picture into nine cells and lays them as textured quads. The cuts are found one axis at a
 * time, as fractions of the texture and of the area, and crossing columns with rows gives the
 * cells. Composing draws those cells on a temporary software renderer whose target is the surface
 * handed back.
 */
#include "engine/draw/slicing.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/draw/quad.h"
#include "engine/draw/texture_cache.h"

namespace Vantle {
// `part` is in fractions of the parallelogram that `across` and `down` span from `corner`,
// `source` in fractions of the texture. The vertices go round the quad from its top left, an order
// that the triangle indices rely on.
std::array<SDL_Vertex, 4> QuadVertices(Vec2 corner, Vec2 across, Vec2 down, const Rect& part, const Rect& source,
                                       SDL_Color color, int textureWidth, int textureHeight) {
  const auto vertex = [&](float right, float below) {
    const Vec2 at =
        SnappedToPixels(corner + across * (part.x + part.width * right) + down * (part.y + part.height * below));
    const float u = source.x + source.width * right;
    const float v = source.y + source.height * below;
    // The nudge is measured in texels, hence the division; the clamp keeps the far edge from
    // passing the end of the texture.
    return SDL_Vertex{{at.x, at.y},
                      color,
                      {std::min(u + TexelNudge / static_cast<float>(textureWidth), 1.0f),
                       std::min(v + TexelNudge / static_cast<float>(textureHeight), 1.0f)}};
  };
  return {vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)};
}

// Borders of 10 and 10 on a texture side of 40 and an area side of 100 give Source 0, 0.25, 0.75,
// 1 and Area 0, 0.1, 0.9, 1.
Cuts::Cuts(float first, float last, int textureSide, float areaSide) {
  const auto side = static_cast<float>(textureSide);
  first = std::round(first);
  last = std::round(last);
  Source = {0, first / side, 1 - last / side, 1};
  // An area narrower than the two borders squashes them.
  const float room = std::max(areaSide, first + last);
  // With the same borders on an area side of 10, room is 20 and both inner cuts fall on 0.5, which
  // leaves the middle cell empty.
  Area = {0, first / room, 1 - last / room, 1};
}

std::array<Slicing::Cell, 9> Slicing::Cells(float areaWidth, float areaHeight) const {
  const Cuts columns(static_cast<float>(Left), static_cast<float>(Right), TextureWidth, areaWidth);
  const Cuts rows(static_cast<float>(Top), static_cast<float>(Bottom), TextureHeight, areaHeight);
  std::array<Cell, 9> cells;
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      const auto cell = [&](const auto& xs, const auto& ys) {
        return Rect{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
      };
      cells[y * 3 + x] = {cell(columns.Area, rows.Area), cell(columns.Source, rows.Source)};
    }
  }
  return cells;
}

Surface ComposeSlices(Surface picture, const Slicing& slicing) {
  Surface composed = CreateSurface(slicing.AreaWidth, slicing.AreaHeight);
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> painter(
      SDL_CreateSoftwareRenderer(composed.get()), SDL_DestroyRenderer);
  if (!painter) throw std::runtime_error(SDL_GetError());
  const RenderTexture texture(painter.get(), std::move(picture), false);
  // Copies alpha as it is, where blending would mix the picture with the surface beneath.
  SDL_SetTextureBlendMode(texture.Drawable(), SDL_BLENDMODE_NONE);
  const auto width = static_cast<float>(slicing.AreaWidth);
  const auto height = static_cast<float>(slicing.AreaHeight);
  for (const Slicing::Cell& cell : slicing.Cells(width, height)) {
    if (cell.Part.IsEmpty() || cell.Source.IsEmpty()) continue;
    const auto vertices = QuadVertices({}, {width, 0}, {0, height}, cell.Part, cell.Source, {255, 255, 255, 255},
                                       texture.Width, texture.Height);
    SDL_RenderGeometry(painter.get(), texture.Drawable(), vertices.data(), vertices.size(), QuadIndices.data(),
                       QuadIndices.size());
  }
  // SDL may hold geometry back in a queue, so it has to be drawn before the surface is returned.
  SDL_RenderFlush(painter.get());
  return composed;
}

}  // namespace Vantle
