#pragma once

#include <compare>
#include <cstdlib>
#include <map>
#include <memory>

#include "engine/draw/texture_cache.h"
#include "engine/text/font.h"

namespace Vantle {

// One texture that collects the characters in use, each at its real pixel size.
class GlyphAtlas {
 public:
  struct Key {
    char32_t Code = 0;
    FontWeight Weight = FontWeight::Bold;
    int PixelSize = 0;
    int Outline = 0;
    auto operator<=>(const Key&) const = default;
  };
  struct Slot {
    int X = 0;
    int Y = 0;
    int Width = 0;  // 0 for a blank.
    int Height = 0;
    int Left = 0;  // From the pen position.
    int Top = 0;
  };

  // `keepsPixels` for a renderer that filters by hand.
  GlyphAtlas(SDL_Renderer* renderer, bool keepsPixels);

  // A full atlas starts over, with a new generation of its texture: slots from before are then stale.
  Slot Get(const Key& key);
  const RenderTexture& Texture() const { return texture; }
  // At the end of every frame.
  void EndFrame() { texture.LetGoUndrawn(); }

 private:
  Slot Store(const GlyphImage& image);

  // Zeroed memory for the texels that the atlas keeps, which the system hands out only as glyphs are written into it:
  // most of the atlas is never written.
  std::unique_ptr<void, decltype(&std::free)> texels;
  RenderTexture texture;
  std::map<Key, Slot> slots;
  int shelfX = 0;
  int shelfY = 0;
  int shelfHeight = 0;
};

}  // namespace Vantle
