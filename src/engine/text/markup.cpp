/*
 * Turns text with tags into characters that each carry a size and a colour. The text is eaten from
 * the front: OpenSpans takes a known tag and changes its stacks, otherwise TakeCharacter decodes
 * one code point, which gets the style on top of them. StripMarkup uses the same tag reader, so it
 * drops just what ParseText would apply.
 */
#include "engine/text/markup.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "base/text.h"

namespace Vantle {
namespace {

constexpr int LargestMarkupSize = 400;

// The named colours are the palette's nearest, which read on both ivory and indigo.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> NamedColors = {{{"red", "#e8345a"},
                                                                                       {"yellow", "#ffd873"},
                                                                                       {"green", "#1fb87a"},
                                                                                       {"blue", "#3291ff"},
                                                                                       {"cyan", "#2aa6e8"},
                                                                                       {"orange", "#ff9d2e"},
                                                                                       {"grey", "#8a84a8"},
                                                                                       {"white", "#fffaf0"},
                                                                                       {"black", "#261a40"}}};

std::optional<Color> ParseMarkupColor(std::string_view value) {
  for (const auto& [name, hex] : NamedColors) {
    if (value == name) return Color::Parse(hex);
  }
  return Color::Parse(value);
}

// The spans that are open at one place in a text.
class OpenSpans {
 public:
  // The first entry of each stack is the text's own style and is never popped, so back() is valid
  // at any time.
  explicit OpenSpans(float size) : sizes{size} {}

  // Removes a known tag from the front of the text and applies it.
  bool TakeTag(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    const size_t end = text.find('>');
    // On failure the text is left untouched, so the '<' is then read as a plain character: "<b>x"
    // gives four characters.
    if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  StyledCharacter Style(char32_t code) const { return {code, sizes.back(), colors.back()}; }

 private:
  bool Apply(std::string_view tag) {
    if (tag == "/color") {
      // A closing tag with nothing open is still taken from the text, but changes nothing.
      if (colors.size() > 1) colors.pop_back();
    } else if (tag == "/size") {
      if (sizes.size() > 1) sizes.pop_back();
    } else if (tag.starts_with("color=")) {
      const auto color = ParseMarkupColor(tag.substr(6));
      // An unreadable colour repeats the current one, so that its closing tag pops this entry and
      // not the span around it.
      colors.push_back(color ? color : colors.back());
    } else if (tag.starts_with("size=")) {
      int size = 0;
      // Reading stops at the first character that is no digit, so "24px" gives 24. When no number
      // can be read, or it overflows, size stays 0 and the current size is repeated; 900 is cut to
      // 400.
      std::from_chars(tag.data() + 5, tag.data() + tag.size(), size);
      sizes.push_back(size > 0 ? static_cast<float>(std::min(size, LargestMarkupSize)) : sizes.back());
    } else {
      return false;
    }
    return true;
  }

  std::vector<float> sizes;
  std::vector<std::optional<Color>> colors{std::nullopt};
};

char32_t TakeCharacter(std::string_view& text) {
  utf8proc_int32_t code = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
  // A broken sequence costs one byte and yields the replacement character, so the text always gets
  // shorter and the loop in ParseText ends.
  text.remove_prefix(length > 0 ? static_cast<size_t>(length) : 1);
  return length > 0 ? static_cast<char32_t>(code) : U'\uFFFD';
}

}  // namespace

std::vector<StyledCharacter> ParseText(std::string_view text, float size, bool markup) {
  std::vector<StyledCharacter> characters;
  OpenSpans spans(size);
  while (!text.empty()) {
    if (markup && spans.TakeTag(text)) continue;
    const char32_t code = TakeCharacter(text);
    // Dropping the carriage return leaves one line feed of a "\r\n" pair.
    if (code != U'\r') characters.push_back(spans.Style(code == U'\t' ? U' ' : code));
  }
  return characters;
}

// A tag can start only with '<', so the full-width sign in its place leaves none to be found; '>'
// may stay.
std::string EscapeMarkup(std::string_view text) { return ReplaceAll(text, "<", "＜"); }

std::string StripMarkup(std::string_view text) {
  std::string plain;
  // The size is never read here, as no character is styled.
  OpenSpans spans(0);
  while (!text.empty()) {
    if (spans.TakeTag(text)) continue;
    // Copying byte by byte keeps characters whole, since '<' never occurs inside a multi-byte
    // UTF-8 sequence.
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace Vantle
