#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/insets.h"
#include "engine/draw/surface.h"
#include "engine/resources/asset.h"

namespace Vantle {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// An immutable picture, vector or bitmap. It becomes pixels only when it is drawn, at the size it has on the display.
//
// An SVG says how it stretches on its root element: data-slice="left top right bottom" keeps its corners as they are,
// and data-caps="width" scales to the height and then stretches between its two ends.
class Sprite : public Asset {
 public:
  enum class Stretch { Whole, NineSlice, Caps };

  // Reads SVG, PNG or JPEG bytes. Null when they do not decode. With a `group`, an SVG keeps only the element of that
  // id, in its place on the whole canvas.
  static SpritePtr Decode(std::string name, std::string_view bytes, std::string_view group = {});
  // A white box, for tinting.
  static SpritePtr Box(float cornerRadius = 0);

  // A part of this picture, measured from its top left corner.
  SpritePtr Crop(float x, float y, float cropWidth, float cropHeight) const;

  float Width() const { return width; }
  float Height() const { return height; }
  Stretch StretchMode() const { return stretch; }
  const Insets& Border() const { return border; }

  // Never reused, unlike the address.
  uint64_t Id() const { return id; }
  Surface Rasterize(int pixelWidth, int pixelHeight) const;

 private:
  struct Source;

  Sprite(std::string name, std::shared_ptr<const Source> source);
  static SpritePtr DecodeVector(std::string name, std::string_view bytes, std::string_view group);
  static SpritePtr DecodeBitmap(std::string name, std::string_view bytes);

  std::shared_ptr<const Source> source;
  uint64_t id = 0;
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  Stretch stretch = Stretch::Whole;
  Insets border;
};

}  // namespace Vantle
