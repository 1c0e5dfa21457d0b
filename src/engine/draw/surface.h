#pragma once

#include <memory>

struct SDL_Surface;

namespace Vantle {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};

// Pixels in main memory. Every surface of the engine is ARGB8888 with straight alpha.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A transparent surface.
Surface CreateSurface(int width, int height);
// Takes over a surface of any format. Null stays null.
Surface AdoptSurface(SDL_Surface* surface);
Surface CropSurface(SDL_Surface& source, int x, int y, int width, int height);
Surface ResizeSurface(Surface source, int width, int height);
void RoundCorners(SDL_Surface& surface, float radius);
// Keeps the alpha and turns every colour white, so that a tint gives a flat shape.
void MakeSilhouette(SDL_Surface& surface);

}  // namespace Vantle
