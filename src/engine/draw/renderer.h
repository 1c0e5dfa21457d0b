#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/glyph_atlas.h"
#include "engine/draw/texture_cache.h"

namespace Vantle {

// The part of an output that shows the screen, in pixels from its top left corner.
struct Viewport {
  // The largest one of the screen's shape, centred.
  static Viewport Letterbox(int outputWidth, int outputHeight);

  Vec2 ToPixel(Vec2 point) const;
  Vec2 FromPixel(Vec2 pixel) const;
  bool operator==(const Viewport&) const = default;

  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

// Turns draw lists into triangles for an SDL renderer.
class Renderer {
 public:
  // `still` is the surface of a software renderer that makes single pictures, and so takes the time to be exact.
  // Without one, moving things may borrow pictures of a nearby size.
  explicit Renderer(SDL_Renderer* target, SDL_Surface* still = nullptr);

  // Returns whether drawing the same list again would be sharper.
  bool Draw(const DrawList& list, const Viewport& view);
  // Fills the whole output with the colour of the letterbox.
  void Clear();

 private:
  struct Frame;
  struct Brush;

  Frame Project(const Affine& transform, const Rect& area) const;
  void SetClip(const Rect& clip);
  void DrawSprite(const DrawCommand& command, const SpriteShape& shape);
  void DrawSliced(const Frame& frame, const SpriteShape& shape, Color tint);
  void DrawText(const DrawCommand& command, const TextShape& shape, float outline, Color color);
  void DrawQuad(const Brush& brush, const Frame& frame, const Rect& part, const Rect& source);
  void DrawTurned(const Brush& brush, const Affine& placement, const Rect& source);
  void DrawTurnedStill(const Brush& brush, const Affine& placement, const Rect& source);
  void DrawSector(const Brush& brush, const Frame& frame, float amount);

  SDL_Renderer* target;
  SDL_Surface* still;
  Viewport viewport;
  Rect pixelClip;
  TextureCache textures;
  GlyphAtlas glyphs;
};

}  // namespace Vantle
