// A colour with channels from 0 to 1. Alpha is not premultiplied.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/vector.h"

namespace Vantle {

// Opaque white unless set, which leaves the other colour unchanged in a multiplication.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Only declared here, as a struct is incomplete inside its own body; the values follow below it.
  static const Color White, Black, Gray, Clear, Red, Green, Blue, Yellow;

  // Nothing is clamped: bytes outside 0 to 255 give channels outside 0 to 1.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
  }
  // Reads 0xRRGGBB and ignores any higher bits; alpha is full. 0xFF8000 gives r 1, g 128/255 and b
  // 0.
  static constexpr Color FromHex(std::int32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
  // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", or the lower-case name of one of the constants.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 1, 0, 1};

// Tints channel by channel, alpha included: two half-transparent colours give an alpha of 0.25.
constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Blends all four channels alike, so going to Clear darkens too: Red halfway is {0.5, 0, 0, 0.5}.
// To fade only, blend towards the same colour WithAlpha(0).
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace Vantle
