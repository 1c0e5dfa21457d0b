/*
 * Decodes picture bytes into sprites and turns them into pixels on request. Bitmaps are decoded at
 * once, while an SVG is kept as text and rendered anew for each size asked for. A sprite is a
 * window onto a shared source, so cropping copies no picture data.
 */
#include "engine/draw/sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "base/format.h"

namespace Vantle {
namespace {

// Limits the longer side of a rendered SVG, in pixels; beyond it the result is enlarged from the
// smaller raster.
constexpr float LargestRaster = 4096;

// Ids start at 1, and the atomic counter keeps them distinct across threads.
uint64_t NextSpriteId() {
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

// Reads the bytes in place, so they must outlive the stream.
std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> Stream(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }
bool IsBitmap(std::string_view bytes) { return IsPng(bytes) || bytes.starts_with("\xff\xd8"); }

int WholePixels(float value) { return static_cast<int>(std::lround(value)); }

// Removes everything but the definitions, the group and the ancestors that place it. Empty when there is no such group.
std::string OnlyGroup(pugi::xml_node root, std::string_view id) {
  pugi::xml_node kept = root.find_node([id](pugi::xml_node node) { return node.attribute("id").value() == id; });
  if (!kept) return {};
  // A group hidden by this attribute would otherwise come out blank.
  kept.remove_attribute("display");
  // Climbs from the group to the root, clearing away siblings at each level; the root keeps its
  // attributes, which still hold the canvas size.
  for (; kept != root; kept = kept.parent()) {
    for (pugi::xml_node next = kept.parent().first_child(); next;) {
      // Steps on before the removal, which destroys the node that the step starts from.
      const pugi::xml_node sibling = std::exchange(next, next.next_sibling());
      if (sibling != kept && sibling.name() != std::string_view("defs")) kept.parent().remove_child(sibling);
    }
  }
  std::ostringstream text;
  root.print(text, "", pugi::format_raw);
  return text.str();
}

AssetPtr DecodeSpriteAsset(const AssetFile& file) { return Sprite::Decode(file.Name, file.Bytes, file.Fragment); }

}  // namespace

// Holds either Svg or Bitmap. The size is that of the whole picture, even when a sprite shows only
// a part.
struct Sprite::Source {
  std::string Svg;
  Surface Bitmap;
  float Width = 0;
  float Height = 0;
};

VANTLE_ASSET_TYPE(sprite, DecodeSpriteAsset, ".svg", ".png", ".jpg")
VANTLE_ASSET_TYPE(texture, DecodeSpriteAsset)

Sprite::Sprite(std::string name, std::shared_ptr<const Source> source)
    : Asset(std::move(name)),
      source(std::move(source)),
      id(NextSpriteId()),
      width(this->source->Width),
      height(this->source->Height) {}

// `group` has no effect on bitmaps.
SpritePtr Sprite::Decode(std::string name, std::string_view bytes, std::string_view group) {
  return IsBitmap(bytes) ? DecodeBitmap(std::move(name), bytes) : DecodeVector(std::move(name), bytes, group);
}

SpritePtr Sprite::DecodeVector(std::string name, std::string_view bytes, std::string_view group) {
  pugi::xml_document document;
  if (!document.load_buffer(bytes.data(), bytes.size())) return nullptr;
  const pugi::xml_node root = document.child("svg");

  auto source = std::make_shared<Source>();
  float origin = 0;
  // The first two numbers of the viewBox are read only to be passed over. Its size is the
  // fallback: "0 0 32 16" with a width attribute of 48 and no height gives 48 by 16.
  std::istringstream(root.attribute("viewBox").value()) >> origin >> origin >> source->Width >> source->Height;
  source->Width = root.attribute("width").as_float(source->Width);
  source->Height = root.attribute("height").as_float(source->Height);
  // Written as a negation so that NaN is refused too.
  if (!(source->Width >= 1 && source->Height >= 1 && std::isfinite(source->Width * source->Height))) return nullptr;
  source->Svg = group.empty() ? std::string(bytes) : OnlyGroup(root, group);
  if (source->Svg.empty()) return nullptr;

  std::shared_ptr<Sprite> sprite(new Sprite(std::move(name), std::move(source)));
  Insets& border = sprite->border;
  // Read after the other groups were removed, which leaves the root's attributes alone. When both
  // attributes are present, data-slice wins.
  if (const auto slice = root.attribute("data-slice")) {
    sprite->stretch = Stretch::NineSlice;
    std::istringstream(slice.value()) >> border.Left >> border.Top >> border.Right >> border.Bottom;
  } else if (const auto caps = root.attribute("data-caps")) {
    sprite->stretch = Stretch::Caps;
    border.Left = border.Right = caps.as_float();
  }
  return sprite;
}

SpritePtr Sprite::DecodeBitmap(std::string name, std::string_view bytes) {
  auto source = std::make_shared<Source>();
  // Only as what the signature says: a loader that guesses from the rest lets damaged bytes reach other parsers, and
  // the SVG one leaks what it read.
  const auto stream = Stream(bytes);
  source->Bitmap = AdoptSurface(IsPng(bytes) ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
  if (!source->Bitmap) return nullptr;
  source->Width = static_cast<float>(source->Bitmap->w);
  source->Height = static_cast<float>(source->Bitmap->h);
  return SpritePtr(new Sprite(std::move(name), std::move(source)));
}

// Boxes are kept by whole radius, so 5.8 and 6 share one sprite and its id. Radius 6 makes a side
// of 20 with borders of 6, leaving 8 to stretch.
SpritePtr Sprite::Box(float cornerRadius) {
  static std::map<int, SpritePtr> boxes;
  const int radius = std::max(WholePixels(cornerRadius), 0);
  SpritePtr& box = boxes[radius];
  if (!box) {
    // Without a radius the rectangle reaches 4 beyond the 8 by 8 canvas on every side, so no edge
    // of it falls inside the picture.
    box = Decode("box", Format(R"(<svg width="{0}" height="{0}" data-slice="{1} {1} {1} {1}">)"
                               R"(<rect x="{2}" y="{2}" width="{3}" height="{3}" rx="{1}" fill="#fff"/></svg>)",
                               2 * radius + 8, radius, radius > 0 ? 0 : -4, radius > 0 ? 2 * radius + 8 : 16));
  }
  return box;
}

// Offsets add up: a crop at 5 within a crop at 10 starts at 15 in the source. The new sprite has
// its own id and stretches as a whole, without the border of this one. The minimum size of 1 keeps
// Rasterize from dividing by zero.
SpritePtr Sprite::Crop(float x, float y, float cropWidth, float cropHeight) const {
  std::shared_ptr<Sprite> sprite(new Sprite(Name(), source));
  sprite->left = left + x;
  sprite->top = top + y;
  sprite->width = std::max(cropWidth, 1.0f);
  sprite->height = std::max(cropHeight, 1.0f);
  return sprite;
}

Surface Sprite::Rasterize(int pixelWidth, int pixelHeight) const {
  float scale = 1;
  Surface vector;
  if (!source->Bitmap) {
    // The larger ratio wins, so that neither axis has to be enlarged afterwards: 100 by 50 shown
    // at 200 by 150 has ratios 2 and 3, is rendered at 300 by 150 and then narrowed.
    scale = std::max(static_cast<float>(pixelWidth) / width, static_cast<float>(pixelHeight) / height);
    scale = std::min(scale, LargestRaster / std::max(source->Width, source->Height));
    // The whole source is rendered even for a crop, hence its own width here; a height of 0 lets
    // SDL_image derive it from the proportions.
    vector = AdoptSurface(
        IMG_LoadSizedSVG_RW(Stream(source->Svg).get(), std::max(WholePixels(source->Width * scale), 1), 0));
    if (!vector) return CreateSurface(pixelWidth, pixelHeight);
  }
  // For a bitmap the scale is still 1, so the window is cut in the bitmap's own pixels.
  Surface part = CropSurface(vector ? *vector : *source->Bitmap, WholePixels(left * scale), WholePixels(top * scale),
                             WholePixels(width * scale), WholePixels(height * scale));
  return ResizeSurface(std::move(part), pixelWidth, pixelHeight);
}

}  // namespace Vantle
