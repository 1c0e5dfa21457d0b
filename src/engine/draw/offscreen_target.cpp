/*
 * Draws lists into a surface in main memory through SDL's software renderer, and reads the result
 * back as single colours or a PNG. The Painter compares each list with the one before, so the
 * surface has to keep its pixels between draws. Points are given in screen units and reach pixels
 * through the letterboxed view.
 */
#include "engine/draw/offscreen_target.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/draw/renderer.h"
#include "engine/draw/surface.h"

namespace Vantle {

struct OffscreenTarget::State {
  State(int width, int height) : Pixels(CreateSurface(width, height)), View(Viewport::Letterbox(width, height)) {}

  // The order of the members matters: the software renderer is made from Pixels and the Painter
  // from both, and they are destroyed in reverse.
  Surface Pixels;
  Viewport View;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> Software{SDL_CreateSoftwareRenderer(Pixels.get()),
                                                                         SDL_DestroyRenderer};
  Renderer Painter{Software.get(), Pixels.get(), true};
};

OffscreenTarget::OffscreenTarget(int width, int height) : state(std::make_unique<State>(width, height)) {}

// Defined here because unique_ptr needs the whole of State to delete it.
OffscreenTarget::~OffscreenTarget() = default;

void OffscreenTarget::Draw(const DrawList& list) {
  state->Painter.Draw(list, state->View);
  // SDL queues its drawing, and the surface is read directly afterwards, so the queue is emptied
  // first.
  SDL_RenderFlush(state->Software.get());
}

void OffscreenTarget::Compare(const DrawList& list) { state->Painter.Compare(list, state->View); }

void OffscreenTarget::Invalidate() { state->Painter.Invalidate(); }
const DamageRegion& OffscreenTarget::Damage() const { return state->Painter.Damage(); }
int64_t OffscreenTarget::FilledPixels() const { return state->Painter.FilledPixels(); }
int64_t OffscreenTarget::HiddenPixels() const { return state->Painter.HiddenPixels(); }
int OffscreenTarget::Width() const { return state->Pixels->w; }
int OffscreenTarget::Height() const { return state->Pixels->h; }

Color OffscreenTarget::ColorAt(Vec2 point) const {
  const SDL_Surface& surface = *state->Pixels;
  const Vec2 at = state->View.ToPixel(point);
  // A point off the surface gives the colour of the nearest edge pixel.
  const int x = std::clamp(static_cast<int>(at.x), 0, surface.w - 1);
  const int y = std::clamp(static_cast<int>(at.y), 0, surface.h - 1);
  // The pitch counts bytes, and a pixel takes four of them.
  const Uint32 pixel = static_cast<const Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x];
  const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff) / 255; };
  return {channel(16), channel(8), channel(0), 1};
}

void OffscreenTarget::SavePng(const std::string& path, int width) const {
  SDL_Surface* pixels = state->Pixels.get();
  Surface scaled;
  if (width > 0 && width < pixels->w) {
    // ResizeSurface takes its surface over, so it gets a copy and the target keeps its own pixels
    // for the next Draw.
    Surface copy = AdoptSurface(SDL_DuplicateSurface(pixels));
    if (!copy) throw std::runtime_error("cannot scale " + path + ": " + SDL_GetError());
    // The height follows the proportions, rounded down but at least 1: 720 by 1280 at a width of
    // 360 becomes 360 by 640.
    scaled = ResizeSurface(std::move(copy), width, std::max(1, pixels->h * width / pixels->w));
    pixels = scaled.get();
  }
  // This format has no alpha, so the picture is saved opaque whatever the surface's alpha bytes
  // hold.
  const Surface opaque(SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_RGB24, 0));
  if (!opaque || IMG_SavePNG(opaque.get(), path.c_str()) != 0) {
    throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
  }
}

}  // namespace Vantle
