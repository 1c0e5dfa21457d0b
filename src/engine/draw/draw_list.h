#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace Vantle {

struct TextBlock;

inline constexpr Rect ScreenRect = Rect::FromCorners(-ScreenSize / 2, ScreenSize / 2);

enum class BlendMode { Normal, Additive };

// Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

struct SpriteShape {
  SpritePtr Picture;
  Rect Area;
  BlendMode Blend = BlendMode::Normal;
  FillMethod Fill = FillMethod::Horizontal;
  float FillAmount = 1;
  float CornerRadius = 0;
  bool Silhouette = false;

  bool operator==(const SpriteShape&) const = default;
};

struct TextShape {
  std::shared_ptr<const TextBlock> Block;
  Vec2 TopLeft;
  float OutlineWidth = 0;
  Color OutlineColor;
  size_t GlyphCount = 0;

  bool operator==(const TextShape&) const = default;
};

struct DrawCommand {
  std::variant<SpriteShape, TextShape> Shape;
  Affine Transform;
  Color Tint;
  Rect Clip = ScreenRect;

  bool operator==(const DrawCommand&) const = default;
};

// One frame, back to front. It holds no pixels, and equal lists give equal pictures.
using DrawList = std::vector<DrawCommand>;

}  // namespace Vantle
