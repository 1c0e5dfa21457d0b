/*
 * Reads a colour from text: a leading '#' means hex digits, anything else must match a name
 * exactly. Bad text gives an empty result, not an exception, and leaves the error to the caller.
 */
#include "engine/math/color.h"

#include <array>
#include <charconv>
#include <utility>

namespace Vantle {
namespace {

constexpr std::array<std::pair<std::string_view, Color>, 8> NamedColors{{{"white", Color::White},
                                                                         {"black", Color::Black},
                                                                         {"gray", Color::Gray},
                                                                         {"clear", Color::Clear},
                                                                         {"red", Color::Red},
                                                                         {"green", Color::Green},
                                                                         {"blue", Color::Blue},
                                                                         {"yellow", Color::Yellow}}};

std::optional<Color> ParseHexDigits(std::string_view digits) {
  const size_t count = digits.size();
  if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
  // Three or four digits are one per channel, six or eight are two.
  const size_t width = count <= 4 ? 1 : 2;
  // Alpha stays at 255 when the text gives none.
  std::array<int, 4> channels{255, 255, 255, 255};
  for (size_t i = 0; i * width < count; ++i) {
    const char* begin = digits.data() + i * width;
    unsigned value = 0;
    // Both digits of a pair must be read, so "1g" is refused. Upper and lower case both work.
    if (std::from_chars(begin, begin + width, value, 16).ptr != begin + width) return std::nullopt;
    // Doubles a single digit: 8 becomes 8 * 17 = 136, the same as "88", and f becomes 255.
    channels[i] = static_cast<int>(width == 1 ? value * 17 : value);
  }
  return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHexDigits(text.substr(1));
  for (const auto& [name, color] : NamedColors) {
    if (name == text) return color;
  }
  return std::nullopt;
}

}  // namespace Vantle
