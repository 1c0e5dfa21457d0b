#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/text/font.h"

namespace Vantle {

enum class Alignment { Start, Center, End };

// 0, 0.5 or 1: how much of the spare room goes in front.
constexpr float LeadingShare(Alignment alignment) { return static_cast<float>(alignment) / 2; }

struct TextFormat {
  float Size = 26;
  FontWeight Weight = FontWeight::Bold;
  Alignment Align = Alignment::Center;
  float LineHeight = 1.35f;  // In font sizes.
  float Tracking = 0;        // Added between characters.
  bool Wrap = false;
  float Squeeze = 1;    // Wrapping text shrinks as far as this factor if that keeps its own lines whole.
  bool Markup = false;  // Off unless asked for, so that what a player typed stays as it is.

  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  char32_t Code = 0;
  float X = 0;  // Pen position from the block's top left corner, y down.
  float Baseline = 0;
  float Advance = 0;
  float Size = 0;
  std::optional<Vantle::Color> Color;
};

// A text broken into lines. It has one glyph for each character, blanks and line ends included.
struct TextBlock {
  std::vector<PlacedGlyph> Glyphs;
  FontWeight Weight = FontWeight::Bold;
  float Width = 0;
  float Height = 0;
  int LineCount = 0;
};

// Lays out a text, shrinking it until it fits. A limit of 0 is no limit.
TextBlock LayOutText(std::string_view text, const TextFormat& format, float maxWidth, float maxHeight);

}  // namespace Vantle
