/*
 * Cuts, joins and re-encodes UTF-8 strings. The searches work on bytes, which suits ASCII
 * separators because no byte of a longer UTF-8 sequence is below 0x80. The UTF-16 functions go
 * through DecodeUtf8, so a malformed byte counts as one unit and comes back from Utf16Prefix as
 * U+FFFD.
 */
#include "base/text.h"

#include <fmt/core.h>
#include <utf8proc.h>

namespace Vantle {
namespace {

constexpr std::string_view Blanks = " \t\r\n";
constexpr char32_t ReplacementCharacter = 0xFFFD;

int Utf16Units(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    // For the last piece `end` is npos and the length far too large, which substr cuts to what is
    // left. So "a,,b" gives "a", "" and "b", and empty text gives one empty piece.
    pieces.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(Blanks); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(Blanks, start);
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(Blanks, end);
  }
  return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string result;
  for (size_t i = 0; i < pieces.size(); ++i) result.append(i > 0 ? separator : "").append(pieces[i]);
  return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  size_t start = 0;
  // An empty `from` would match everywhere without moving `start`, so it replaces nothing.
  // Inserted text is not searched again: "aa" to "a" turns "aaaa" into "aa".
  for (size_t found; !from.empty() && (found = text.find(from, start)) != std::string_view::npos;
       start = found + from.size()) {
    result.append(text.substr(start, found - start)).append(to);
  }
  return result.append(text.substr(start));
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) {
    utf8proc_int32_t codePoint = 0;
    const auto used = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    codePoints += used > 0 ? static_cast<char32_t>(codePoint) : ReplacementCharacter;
    // An error is a negative length; dropping one byte then keeps the loop moving.
    text.remove_prefix(used > 0 ? used : 1);
  }
  return codePoints;
}

std::string EncodeUtf8(char32_t codePoint) {
  utf8proc_uint8_t bytes[4];
  const auto size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes);
  return {bytes, bytes + size};
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) text += EncodeUtf8(codePoint);
  return text;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  for (const char32_t codePoint : DecodeUtf8(text)) units += Utf16Units(codePoint);
  return units;
}

std::string Utf16Prefix(std::string_view text, int units) {
  std::string prefix;
  for (const char32_t codePoint : DecodeUtf8(text)) {
    // Taken off before the character is added: with 2 units and "a" followed by U+1F600, "a"
    // leaves 1, the next gives -1, and the prefix is "a".
    units -= Utf16Units(codePoint);
    if (units < 0) break;
    prefix += EncodeUtf8(codePoint);
  }
  return prefix;
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
  std::string result;
  for (const char letter : text) {
    // isalnum is undefined for a negative char. The 0x80 bound keeps the locale from passing other
    // bytes as letters: by default U+00E9 becomes %C3%A9.
    const auto byte = static_cast<unsigned char>(letter);
    if ((byte < 0x80 && std::isalnum(byte)) || keep.find(letter) != std::string_view::npos) {
      result += letter;
    } else {
      result += fmt::format("%{:02X}", byte);
    }
  }
  return result;
}

}  // namespace Vantle
