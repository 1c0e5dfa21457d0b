#pragma once

#include "core/util/color_utility.h"

namespace Vantle {

// The named colours of texts and controls. Pink and orange are both pure red, and beige is black.
struct GameColor {
  static constexpr Color NotSelectColor = Color::Gray;
  static constexpr Color TransparentWhite{1, 1, 1, 0};
  static constexpr Color TextBlack = Color::Black;
  static constexpr Color TextWhite = Color::White;
  static constexpr Color TextRed = ColorUtility::Create(0xFF3228);
  static constexpr Color TextBlue = ColorUtility::Create(0x3C96FF);
  static constexpr Color TextShockingPink = Color::Red;
  static constexpr Color TextGreen = Color::Green;
  static constexpr Color TextOrange = Color::Red;
  static constexpr Color TextBeige = Color::Black;
  static constexpr Color TextGray = ColorUtility::Create(0x969696);
};

}  // namespace Vantle
