#pragma once

#include <compare>
#include <map>
#include <memory>

#include "engine/draw/damage.h"
#include "engine/draw/slicing.h"
#include "engine/draw/sprite.h"
#include "engine/draw/surface.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace Vantle {

struct TextureDeleter {
  void operator()(SDL_Texture* texture) const;
};

// Tells apart the pictures that textures have held, unlike their addresses, which are reused.
uint64_t NewTextureGeneration();

// Pixels that a renderer can draw from. They must not outlive it.
//
// A renderer that also filters pictures by hand reads their texels from main memory, as an SDL texture cannot be read:
// such a texture keeps its pixels, and makes its SDL texture only when SDL draws it, letting go of it again once SDL
// has not drawn it for a while.
class RenderTexture {
 public:
  // `keepsPixels` for a renderer that filters by hand.
  RenderTexture(SDL_Renderer* renderer, Surface pixels, bool keepsPixels);

  // What SDL draws from; it is made when it is missing. Filtered linearly when scaled.
  SDL_Texture* Drawable() const;
  // The texels, for filtering by hand; only where the pixels are kept.
  const SDL_Surface& Pixels() const;
  // Writes texels into a part of the picture.
  void Update(const SDL_Rect& place, const SDL_Surface& texels);
  // At the end of every frame: lets go of the SDL texture where the pixels are kept and SDL has not drawn it lately.
  void LetGoUndrawn();

  int Width = 0;
  int Height = 0;
  // Changes whenever pixels that were drawn from change.
  uint64_t Generation = NewTextureGeneration();
  // Every pixel is fully opaque.
  bool IsOpaque = false;
  // How far from the centre, in texels, a linear filter can find a texel that is not clear: a turned picture changes
  // no pixel outside that circle. Negative when unknown, as for a texture whose pixels change after it is made.
  float ContentRadius = -1;
  // The texels inset alike from every edge within which all are fully opaque, so that a picture drawn over something
  // with the normal blend hides it there. Empty when there are none, or when its pixels may change after it is made.
  PixelRect OpaqueCore;

 private:
  SDL_Renderer* renderer;
  Surface kept;
  mutable std::unique_ptr<SDL_Texture, TextureDeleter> handle;
  // Frames since SDL last drew from it.
  mutable int undrawnFor = 0;
};

// The largest rectangle inset alike from the edges of a picture of 32 bits a pixel, alpha in the highest byte, that
// holds only fully opaque texels; empty when there is none.
PixelRect OpaqueCoreOf(const SDL_Surface& pixels);

// Keeps sprites rasterised at the sizes they are shown in, within a memory budget.
class TextureCache {
 public:
  struct Request {
    int Width = 0;
    int Height = 0;
    float Rounding = 0;  // Corner radius as a fraction of the width.
    bool Silhouette = false;
    // When set, the picture rasterised at Width by Height is laid out over this area, to be drawn one to one.
    Slicing Sliced;
  };

  // `keepsPixels` for a renderer that filters by hand.
  TextureCache(SDL_Renderer* renderer, bool keepsPixels) : renderer(renderer), keepsPixels(keepsPixels) {}

  // While a sprite is growing or shrinking a nearby size stands in, unless `exact` is set.
  const RenderTexture& Get(const Sprite& sprite, const Request& request, bool exact);
  // Whether the exact size is at hand.
  bool Has(const Sprite& sprite, const Request& request) const;
  // Returns whether a stand-in was used, in which case drawing again will get sharper.
  bool EndFrame();
  // At the end of a frame that drew nothing.
  void EndUnchangedFrame();
  // Whether the last frame's end let go of textures to keep within the budget.
  bool HasEvicted() const { return hasEvicted; }

 private:
  struct Variant {
    uint64_t SpriteId = 0;
    float Rounding = 0;
    bool Silhouette = false;
    Slicing Sliced;
    auto operator<=>(const Variant&) const = default;
  };
  struct Key {
    Variant Of;
    int Width = 0;
    int Height = 0;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    RenderTexture Texture;
    uint64_t LastUsed = 0;
  };

  static Key KeyOf(const Sprite& sprite, const Request& request);
  Entry* FindStandIn(const Key& key);
  Entry& Create(const Sprite& sprite, const Key& key);
  // Returns whether it let go of any texture.
  bool Trim();

  SDL_Renderer* renderer;
  bool keepsPixels;
  std::map<Key, Entry> entries;
  // For how many frames in a row a missing size has been asked for.
  std::map<Key, int> waiting;
  std::map<Key, int> waitedBefore;
  uint64_t frame = 0;
  int64_t pixelCount = 0;
  bool hasEvicted = false;
};

}  // namespace Vantle
