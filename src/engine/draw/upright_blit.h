// Upright pictures, one to one or stretched, blended onto a software target by our own code. SDL's software blitters
// take a pixel at a time when they tint, stretch a filtered picture whole into a new surface before they blend it, and
// sample a stretched picture afresh wherever a clip cuts it; this samples each pixel from its own column and row, so
// that a pixel comes out the same however the target is cut, and only the pixels drawn.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/draw/damage.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/turned_blit.h"

struct SDL_Surface;
struct SDL_Vertex;

namespace Vantle {

struct UprightBlit {
  // As SDL modulates: each channel and the alpha by a level out of 255.
  struct Bytes {
    uint8_t r, g, b, a;
  };

  PixelRect Area;    // On the target.
  PixelRect Source;  // In the picture's texels, within the picture.
  Bytes Tint{255, 255, 255, 255};
  BlendMode Blend = BlendMode::Normal;
  // A stretched picture is filtered between the two nearest texels each way, as a texture that asks for linear
  // scaling is, or takes the nearest.
  bool Filtered = false;

  // What SDL's software renderer draws for a textured quad whose corners QuadVertices gave, in the same order: the
  // quad's whole pixels, and the texels that its texture coordinates truncate to. None when it covers no pixel. Where
  // the coordinates span less than a texel, that texel is taken.
  static std::optional<UprightBlit> OfQuad(const SDL_Vertex* quad, int textureWidth, int textureHeight,
                                           BlendMode blend);

  bool IsOneToOne() const { return Area.width == Source.width && Area.height == Source.height; }
  // Whether Draw gives what SDL's software renderer gives for a tinted or added quad where no clip cuts it inside the
  // target: every copy and nearest stretch, and a filtered stretch of two texels or more each way. SDL filters a
  // picture one texel wide along its length, which Draw does not.
  bool IsAsSdlDraws() const { return IsOneToOne() || !Filtered || (Source.width > 1 && Source.height > 1); }
  bool IsTinted() const { return Tint.r != 255 || Tint.g != 255 || Tint.b != 255 || Tint.a != 255; }

  // Blends the picture onto the pixels of an opaque target of 32 bits a pixel, blue in the lowest byte, within `clip`,
  // leaving alone what `hidden` holds.
  void Draw(const SDL_Surface& picture, SDL_Surface& target, const PixelRect& clip,
            FilterPath path = FilterPath::Fastest, const RowSpans* hidden = nullptr) const;
};

}  // namespace Vantle
