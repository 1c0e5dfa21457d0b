/*
 * Fills numbered placeholders in a pattern and reads numbers back from text. FormatList copies the
 * pattern and hands each valid placeholder's style to ToString, which picks the layout by the
 * style's first letter. Style digits and placeholder indexes go through the same strict
 * ParseNumber that callers reach, so a malformed one yields nothing rather than an error.
 */
#include "base/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text.h"

namespace Vantle {
namespace {

// Bounds what a pattern can ask for: an integer under {0:D999999} is padded to 32 digits.
constexpr int MostStyleDigits = 32;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Text such as 12a stops short of the end and is refused, as is a value out of range.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

// Halves round away from zero, as a player would round them.
std::string FixedPoint(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // 0.125 at two decimals goes through 12.5 and 13 to 0.13. Adding 0.0 turns a negative zero into
  // zero, so -0.001 prints 0.00.
  return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string GroupThousands(std::string number) {
  const int first = number.starts_with('-') ? 1 : 0;
  const int point = static_cast<int>(std::min(number.find('.'), number.size()));
  // Works from the right, so that a new comma does not shift the places still to come: -1234567.50
  // takes one at 5, then at 2, giving -1,234,567.50. Stopping above `first` keeps a comma from
  // leading the digits.
  for (int at = point - 3; at > first; at -= 3) number.insert(at, ",");
  return number;
}

}  // namespace

std::string FormatArgument::ToString(std::string_view style) const {
  if (kind == Kind::Text) return std::string(text);
  const char letter = style.empty() ? 'g' : static_cast<char>(std::tolower(static_cast<unsigned char>(style[0])));
  const std::optional<int> digits = style.empty() ? std::nullopt : ParseInt(style.substr(1));
  const auto digitsOr = [&](int fallback) { return std::clamp(digits.value_or(fallback), 0, MostStyleDigits); };

  if (letter == 'f' || letter == 'n') {
    // A float counts as the digits that it prints as: 0.285f is a half, though its binary value lies just below.
    const double value = kind == Kind::Integer ? static_cast<double>(integer) : std::stod(ToString({}));
    const std::string fixed = FixedPoint(value, digitsOr(2));
    return letter == 'n' ? GroupThousands(fixed) : fixed;
  }
  if (kind == Kind::Integer) {
    // The sign takes a column of its own: -42 under D6 is seven wide, -000042.
    const int width = letter == 'd' ? digitsOr(1) + (integer < 0 ? 1 : 0) : 1;
    return fmt::format("{:0{}}", integer, std::max(width, 1));
  }
  return fmt::format("{:.{}g}", real + 0.0, kind == Kind::Single ? 7 : 15);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string result;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const char letter = pattern[at];
    const bool doubled = (letter == '{' || letter == '}') && at + 1 < pattern.size() && pattern[at + 1] == letter;
    const size_t close = letter == '{' && !doubled ? pattern.find('}', at) : std::string_view::npos;
    if (close != std::string_view::npos) {
      const std::string_view inside = pattern.substr(at + 1, close - at - 1);
      const size_t colon = inside.find(':');
      const int index = ParseInt(inside.substr(0, colon)).value_or(-1);
      if (index >= 0 && static_cast<size_t>(index) < arguments.size()) {
        result += arguments.begin()[index].ToString(colon == std::string_view::npos ? "" : inside.substr(colon + 1));
        at = close;
        continue;
      }
    }
    // Also reached by a brace that opens no valid placeholder: with two arguments, {5} stays {5}.
    result += letter;
    if (doubled) ++at;
  }
  return result;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> value = ParseNumber<float>(text);
  // from_chars also accepts inf and nan, which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace Vantle
