/*
 * Holds shared color constants and builds colors from hex numbers, bytes and card suits.
 * Everything is constexpr and works on values, so nothing here keeps state and the results can
 * serve as compile-time constants.
 */
#pragma once

#include <cstdint>

#include "core/enums/shared_enums.h"
#include "engine/math/color.h"

namespace Vantle {

struct ColorUtility {
  // White even at zero alpha, so a fade from here to opaque white changes the alpha alone.
  static constexpr Color TransparentWite{1, 1, 1, 0};
  static constexpr Color SemiTransparentBlack{0, 0, 0, 0.5f};
  static constexpr Color SemiTransparentWhite{1, 1, 1, 0.5f};
  static constexpr Color RecoveryColor = Color::FromBytes(127, 255, 127);

  // From 0xRRGGBB, with an alpha from 0 to 255 or from 0 to 1.
  static constexpr Color Create(std::uint32_t color, float alpha = 1) {
    return Color::FromHex(static_cast<std::int32_t>(color)).WithAlpha(alpha);
  }
  // The type of the alpha picks the overload: the int 1 means 1/255, nearly invisible, while 1.0f
  // is opaque. A double such as 0.5 fits both equally and does not compile. Only the low eight
  // bits count, so 256 wraps to 0.
  static constexpr Color Create(std::uint32_t color, int alpha) {
    return Create(color, static_cast<float>(alpha & 255) / 255);
  }

  static constexpr Color Clone(Color color) { return color; }
  static constexpr Color Clone(Color color, float a) { return color.WithAlpha(a); }

  // The tint of damage numbers.
  static constexpr Color GetAttributeColor(Attribute attribute) {
    switch (attribute) {
      case Attribute::Spade: return Color::FromBytes(50, 145, 255);
      case Attribute::Heart: return Color::FromBytes(283, 58, 105);  // Over-bright: clamped only when drawn.
      case Attribute::Clubs: return Color::FromBytes(32, 131, 49);
      case Attribute::Diamond: return Color::FromBytes(255, 243, 8);
      default: return Color::Gray;
    }
  }
  // For suits held as plain numbers; one that matches none of the four cases gets the gray
  // default.
  static constexpr Color GetAttributeColor(int attribute) {
    return GetAttributeColor(static_cast<Attribute>(attribute));
  }
};

}  // namespace Vantle
