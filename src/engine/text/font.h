#pragma once

#include "engine/draw/surface.h"

namespace Vantle {

enum class FontWeight { Medium, Bold, ExtraBold, Black };

// One character as white pixels, placed relative to its pen position on the baseline (y down).
struct GlyphImage {
  Surface Pixels;  // Null for a blank.
  int Left = 0;
  int Top = 0;
};

// The game's typeface with its fallback. Throws on first use when the font files are not installed.
struct Font {
  static bool CanDraw(char32_t character);
  // How far the pen moves, as a fraction of the font size.
  static float Advance(char32_t character, FontWeight weight);
  // With an outline, gives only the stroke round the character.
  static GlyphImage Rasterize(char32_t character, FontWeight weight, int pixelSize, int outline);
};

}  // namespace Vantle
