#include "engine/draw/glyph_atlas.h"

#include <SDL.h>

#include <algorithm>

namespace Vantle {
namespace {

constexpr int AtlasSide = 2048;

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, bool keepsPixels)
    : texels(std::calloc(size_t{AtlasSide} * AtlasSide, 4), &std::free),
      texture(renderer,
              AdoptSurface(SDL_CreateRGBSurfaceWithFormatFrom(texels.get(), AtlasSide, AtlasSide, 32, AtlasSide * 4,
                                                              SDL_PIXELFORMAT_ARGB8888)),
              keepsPixels) {}

GlyphAtlas::Slot GlyphAtlas::Get(const Key& key) {
  if (const auto found = slots.find(key); found != slots.end()) return found->second;
  const GlyphImage image = Font::Rasterize(key.Code, key.Weight, key.PixelSize, key.Outline);
  const Slot slot = image.Pixels ? Store(image) : Slot{};
  slots[key] = slot;
  return slot;
}

GlyphAtlas::Slot GlyphAtlas::Store(const GlyphImage& image) {
  const SDL_Surface& pixels = *image.Pixels;
  if (shelfX + pixels.w > AtlasSide) {
    shelfY += shelfHeight;
    shelfX = shelfHeight = 0;
  }
  if (shelfY + pixels.h > AtlasSide) {
    // SDL finishes what is queued from a texture before it changes it, so glyphs already drawn are safe; glyphs
    // placed but not yet drawn are not, which the new generation tells.
    slots.clear();
    texture.Generation = NewTextureGeneration();
    shelfX = shelfY = shelfHeight = 0;
  }
  const SDL_Rect place{shelfX, shelfY, pixels.w, pixels.h};
  texture.Update(place, pixels);
  shelfX += pixels.w;
  shelfHeight = std::max(shelfHeight, pixels.h);
  return {place.x, place.y, place.w, place.h, image.Left, image.Top};
}

}  // namespace Vantle
