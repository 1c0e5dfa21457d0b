#pragma once

#include <compare>
#include <map>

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

  explicit GlyphAtlas(SDL_Renderer* renderer);

  // A full atlas starts over, with a new generation of its texture: slots from before are then stale.
  Slot Get(const Key& key);
  const RenderTexture& Texture() const { return texture; }

 private:
  Slot Store(const GlyphImage& image);

  RenderTexture texture;
  std::map<Key, Slot> slots;
  int shelfX = 0;
  int shelfY = 0;
  int shelfHeight = 0;
};

}  // namespace Vantle
