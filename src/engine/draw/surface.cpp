/*
 * Makes and edits ARGB8888 pixel buffers in main memory, owned by smart pointers that free them
 * through SDL. Pictures enter through AdoptSurface or start blank in CreateSurface, which cropping
 * and resizing also use for their results. Rounding and silhouettes edit packed pixels in place,
 * so they need that format already.
 */
#include "engine/draw/surface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace Vantle {
namespace {

constexpr Uint32 ColorBits = 0x00ffffff;

std::span<Uint32> PixelRow(SDL_Surface& surface, int y) {
  auto* pixels = static_cast<Uint32*>(surface.pixels);
  // The pitch is in bytes and may include padding, so rows are stepped by it, not by the width.
  return {pixels + static_cast<ptrdiff_t>(y) * (surface.pitch / 4), static_cast<size_t>(surface.w)};
}

void ScaleAlpha(Uint32& pixel, float factor) {
  pixel = (pixel & ColorBits) | static_cast<Uint32>(static_cast<float>(pixel >> 24) * factor) << 24;
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Surface CreateSurface(int width, int height) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw std::runtime_error(SDL_GetError());
  return surface;
}

Surface AdoptSurface(SDL_Surface* surface) {
  Surface owned(surface);
  if (!owned || owned->format->format == SDL_PIXELFORMAT_ARGB8888) return owned;
  // The original is freed on return; a failed conversion gives null.
  return Surface(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

Surface CropSurface(SDL_Surface& source, int x, int y, int width, int height) {
  Surface result = CreateSurface(std::max(width, 1), std::max(height, 1));
  SDL_Rect target{-x, -y, 0, 0};
  // Blending would darken translucent colours against the empty target; this copies them with
  // their alpha. The source keeps this mode afterwards.
  SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(&source, nullptr, result.get(), &target);
  return result;
}

Surface ResizeSurface(Surface source, int width, int height) {
  // A linear filter skips pixels when it shrinks by more than half, so go down in halves.
  while (source->w != width || source->h != height) {
    // Going from 300 to 100 wide passes through 150; growing takes one step.
    Surface next = CreateSurface(std::max(width, source->w / 2), std::max(height, source->h / 2));
    SDL_SoftStretchLinear(source.get(), nullptr, next.get(), nullptr);
    source = std::move(next);
  }
  return source;
}

void RoundCorners(SDL_Surface& surface, float radius) {
  radius = std::min(radius, static_cast<float>(std::min(surface.w, surface.h)) / 2);
  const int extent = static_cast<int>(radius);
  for (int y = 0; y < extent; ++y) {
    for (int x = 0; x < extent; ++x) {
      const float distance = std::hypot(radius - static_cast<float>(x) - 0.5f, radius - static_cast<float>(y) - 0.5f);
      // Fades over one pixel at the arc: with radius 4, pixel (0, 0) gets 0, (1, 0) about 0.2 and
      // (1, 1) about 0.96.
      const float coverage = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
      for (const int row : {y, surface.h - 1 - y}) {
        ScaleAlpha(PixelRow(surface, row)[x], coverage);
        ScaleAlpha(PixelRow(surface, row)[surface.w - 1 - x], coverage);
      }
    }
  }
}

void MakeSilhouette(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    for (Uint32& pixel : PixelRow(surface, y)) pixel |= ColorBits;
  }
}

}  // namespace Vantle
