#include "engine/draw/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vantle {
namespace {

// Four bytes a pixel: about 96 MB. Measured over sixteen battles in the window, twice this let resident memory climb by
// the whole of it; this much keeps every page's pictures of a battle and home at hand (docs/performance.md).
constexpr int64_t PixelBudget = 24'000'000;
constexpr int FramesUntilSettled = 6;
// Where a picture's pixels are kept, its SDL texture goes once SDL has not drawn it for so many frames, a second at 60
// frames a second: a page at rest holds each picture once.
constexpr int FramesUntilUndrawn = 60;
// A stand-in may be stretched or shrunk by at most this factor.
constexpr float StandInRange = 1.8f;

bool HasOnlyOpaquePixels(const SDL_Surface& pixels) {
  for (int y = 0; y < pixels.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels.pixels) + y * pixels.pitch);
    for (int x = 0; x < pixels.w; ++x) {
      if (row[x] < 0xff000000) return false;
    }
  }
  return true;
}

// Each row's farthest texel that is not clear is its first or its last one.
float ContentRadiusOf(const SDL_Surface& pixels) {
  const float centreX = static_cast<float>(pixels.w) / 2;
  const float centreY = static_cast<float>(pixels.h) / 2;
  float farthest = -1;
  for (int y = 0; y < pixels.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels.pixels) + y * pixels.pitch);
    int first = 0;
    while (first < pixels.w && (row[first] >> 24) == 0) ++first;
    if (first == pixels.w) continue;
    int last = pixels.w - 1;
    while ((row[last] >> 24) == 0) --last;
    const float dy = static_cast<float>(y) + 0.5f - centreY;
    for (const int x : {first, last})
      farthest = std::max(farthest, std::hypot(static_cast<float>(x) + 0.5f - centreX, dy));
  }
  // A sample takes the four texels round it, so it is not clear up to a texel's diagonal away from one.
  return farthest < 0 ? 0 : farthest + std::numbers::sqrt2_v<float>;
}

float Mismatch(int have, int want) {
  return static_cast<float>(std::max(have, want)) / static_cast<float>(std::min(have, want));
}

}  // namespace

// Each texel that is not fully opaque pushes the inset past its distance from the nearest edge. Only texels at least
// the inset found so far from every edge can push it further.
PixelRect OpaqueCoreOf(const SDL_Surface& pixels) {
  int inset = 0;
  for (int y = 0; y < pixels.h; ++y) {
    const int fromTopOrBottom = std::min(y, pixels.h - 1 - y);
    if (fromTopOrBottom < inset) continue;
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels.pixels) + y * pixels.pitch);
    for (int x = inset; x < pixels.w - inset; ++x) {
      if (row[x] < 0xff000000) inset = std::max(inset, std::min({x, pixels.w - 1 - x, fromTopOrBottom}) + 1);
    }
  }
  const PixelRect core{inset, inset, pixels.w - 2 * inset, pixels.h - 2 * inset};
  return core.IsEmpty() ? PixelRect{} : core;
}

uint64_t NewTextureGeneration() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

void TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

RenderTexture::RenderTexture(SDL_Renderer* renderer, Surface pixels, bool keepsPixels)
    : Width(pixels->w),
      Height(pixels->h),
      IsOpaque(pixels->format->format == SDL_PIXELFORMAT_ARGB8888 && HasOnlyOpaquePixels(*pixels)),
      renderer(renderer),
      kept(std::move(pixels)) {
  if (keepsPixels) return;
  Drawable();
  kept.reset();
}

SDL_Texture* RenderTexture::Drawable() const {
  undrawnFor = 0;
  if (handle) return handle.get();
  handle.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, Width, Height));
  if (!handle) throw std::runtime_error(SDL_GetError());
  SDL_UpdateTexture(handle.get(), nullptr, kept->pixels, kept->pitch);
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  return handle.get();
}

const SDL_Surface& RenderTexture::Pixels() const {
  if (!kept) throw std::logic_error("a texture that keeps no pixels is filtered by hand");
  return *kept;
}

void RenderTexture::Update(const SDL_Rect& place, const SDL_Surface& texels) {
  // Both are of four bytes a texel, as SDL_UpdateTexture takes them.
  for (int y = 0; kept && y < place.h; ++y) {
    std::memcpy(static_cast<Uint8*>(kept->pixels) + (place.y + y) * kept->pitch + place.x * 4,
                static_cast<const Uint8*>(texels.pixels) + y * texels.pitch, static_cast<size_t>(place.w) * 4);
  }
  if (handle || !kept) SDL_UpdateTexture(Drawable(), &place, texels.pixels, texels.pitch);
}

void RenderTexture::LetGoUndrawn() {
  if (kept && handle && ++undrawnFor > FramesUntilUndrawn) handle.reset();
}

TextureCache::Key TextureCache::KeyOf(const Sprite& sprite, const Request& request) {
  return {{sprite.Id(), request.Rounding, request.Silhouette, request.Sliced}, request.Width, request.Height};
}

bool TextureCache::Has(const Sprite& sprite, const Request& request) const {
  return entries.contains(KeyOf(sprite, request));
}

const RenderTexture& TextureCache::Get(const Sprite& sprite, const Request& request, bool exact) {
  const Key key = KeyOf(sprite, request);
  const auto found = entries.find(key);
  Entry* entry = found == entries.end() ? nullptr : &found->second;
  if (entry == nullptr && !exact && waitedBefore[key] < FramesUntilSettled) {
    entry = FindStandIn(key);
    if (entry != nullptr) waiting[key] = waitedBefore[key] + 1;
  }
  if (entry == nullptr) entry = &Create(sprite, key);
  entry->LastUsed = frame;
  return entry->Texture;
}

void TextureCache::EndUnchangedFrame() {
  for (auto& [key, entry] : entries) entry.Texture.LetGoUndrawn();
}

bool TextureCache::EndFrame() {
  EndUnchangedFrame();
  // Over the budget with nothing to let go of, the window has no cause to draw the next frame whole.
  hasEvicted = pixelCount > PixelBudget && Trim();
  ++frame;
  waitedBefore = std::exchange(waiting, {});
  return !waitedBefore.empty();
}

TextureCache::Entry* TextureCache::FindStandIn(const Key& key) {
  Entry* best = nullptr;
  float bestMismatch = StandInRange;
  for (auto it = entries.lower_bound({key.Of, 0, 0}); it != entries.end() && it->first.Of == key.Of; ++it) {
    const float mismatch = std::max(Mismatch(it->first.Width, key.Width), Mismatch(it->first.Height, key.Height));
    if (mismatch < bestMismatch) {
      best = &it->second;
      bestMismatch = mismatch;
    }
  }
  return best;
}

TextureCache::Entry& TextureCache::Create(const Sprite& sprite, const Key& key) {
  Surface pixels = sprite.Rasterize(key.Width, key.Height);
  RoundCorners(*pixels, key.Of.Rounding * static_cast<float>(key.Width));
  if (key.Of.Silhouette) MakeSilhouette(*pixels);
  if (key.Of.Sliced.AreaWidth > 0) pixels = ComposeSlices(std::move(pixels), key.Of.Sliced);
  pixelCount += int64_t{pixels->w} * pixels->h;
  const bool isArgb = pixels->format->format == SDL_PIXELFORMAT_ARGB8888;
  const float contentRadius = isArgb ? ContentRadiusOf(*pixels) : -1;
  const PixelRect opaqueCore = isArgb ? OpaqueCoreOf(*pixels) : PixelRect{};
  Entry& entry = entries.emplace(key, Entry{RenderTexture(renderer, std::move(pixels), keepsPixels)}).first->second;
  entry.Texture.ContentRadius = contentRadius;
  entry.Texture.OpaqueCore = opaqueCore;
  return entry;
}

bool TextureCache::Trim() {
  std::vector<std::pair<uint64_t, Key>> byAge;
  for (const auto& [key, entry] : entries) {
    if (entry.LastUsed != frame) byAge.emplace_back(entry.LastUsed, key);
  }
  std::sort(byAge.begin(), byAge.end());
  bool hasLetGo = false;
  for (const auto& [lastUsed, key] : byAge) {
    if (pixelCount <= PixelBudget * 3 / 4) break;
    const RenderTexture& texture = entries.at(key).Texture;
    pixelCount -= int64_t{texture.Width} * texture.Height;
    entries.erase(key);
    hasLetGo = true;
  }
  return hasLetGo;
}

}  // namespace Vantle
