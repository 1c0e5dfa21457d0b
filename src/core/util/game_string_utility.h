#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantle {

// Labels that several screens share, and the filter for what a player types.
struct GameStringUtility {
  // Whether a font can draw a character, such as Font::CanDraw. Null stands for no font, which refuses nothing.
  using FontQuery = bool (*)(char32_t character);

  // The time since then in its largest whole unit: days, hours or minutes.
  static std::string UnixTimeToLastPlayTime(int64_t unixTime);
  static std::string Price(int value);
  static std::string ItemCount99Over(int count);

  // Drops emoji, dingbats, combining sequences (base letter included) and whatever the font lacks.
  static std::string TrimSurrogateCharacters(std::string_view text, FontQuery font);
  // Whether the font lacks any character of the text.
  static bool isInvalidatedFontString(std::string_view text, FontQuery font);
};

}  // namespace Vantle
