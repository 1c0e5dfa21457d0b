// Operations on UTF-8 text. Limits and typewriter effects count UTF-16 units, as the server does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vantle {

std::string_view Trim(std::string_view text);
// Every piece between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
// The runs between blanks.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
std::string EncodeUtf8(char32_t codePoint);

int Utf16Length(std::string_view text);
// The longest start of `text` within `units` UTF-16 units; a surrogate pair is never split.
std::string Utf16Prefix(std::string_view text, int units);

// Percent-encodes every byte but letters, digits and those in `keep`, with upper-case digits.
std::string PercentEncode(std::string_view text, std::string_view keep = "-_.~");

}  // namespace Vantle
