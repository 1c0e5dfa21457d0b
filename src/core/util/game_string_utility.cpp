/*
 * Builds labels for elapsed time, prices and item counts, and filters typed text. The filter
 * decodes UTF-8 and cuts it into graphemes, the units a reader sees as one character, then keeps
 * or drops each one whole. Cutting first is what keeps a mark or half an emoji from staying behind
 * when its base is dropped.
 */
#include "core/util/game_string_utility.h"

#include <utf8proc.h>

#include <algorithm>
#include <vector>

#include "base/clock.h"
#include "base/format.h"
#include "base/text.h"
#include "core/texts/friends.h"
#include "core/texts/units.h"

namespace Vantle {
namespace {

std::vector<std::u32string> SplitGraphemes(std::u32string_view text) {
  std::vector<std::u32string> graphemes;
  // Carries the context of earlier characters from call to call, which joined emoji and flag pairs
  // need; it must start at 0 and be fresh for each text.
  utf8proc_int32_t state = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // The first character opens a grapheme without a test, so back() below has an element to add
    // to. An empty text gives an empty list.
    if (i == 0 || utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(text[i - 1]),
                                                   static_cast<utf8proc_int32_t>(text[i]), &state)) {
      graphemes.emplace_back();
    }
    graphemes.back() += text[i];
  }
  return graphemes;
}

bool IsSingleUtf16Unit(char32_t character) { return character <= 0xFFFF; }

// The category test for surrogates is needed beside the size test, because U+D800 to U+DFFF lie
// below U+FFFF and would pass it.
bool IsAllowedInName(char32_t character) {
  const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
  const bool isMark =
      category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
  const bool isSymbolOrDingbat = character >= 0x2600 && character <= 0x27BF;
  return IsSingleUtf16Unit(character) && category != UTF8PROC_CATEGORY_CS && !isMark && !isSymbolOrDingbat;
}

}  // namespace

std::string GameStringUtility::UnixTimeToLastPlayTime(int64_t unixTime) {
  // A time ahead of the device's clock counts as 0 minutes and not as a negative span. 90000
  // seconds are 1500 minutes, then 25 hours, shown as 1 day.
  const int64_t minutes = std::max<int64_t>(Clock::UnixSeconds() - unixTime, 0) / 60;
  const int64_t hours = minutes / 60;
  if (hours >= 24) return Format(StringTimeFormat::LastTimeDays, hours / 24);
  if (hours >= 1) return Format(StringTimeFormat::LastTimeHours, hours);
  return Format(StringTimeFormat::LastTimeMinutes, minutes);
}

std::string GameStringUtility::Price(int value) { return ToText(value) + GameString::MoneyUnit; }

std::string GameStringUtility::ItemCount99Over(int count) {
  // 99 is still shown as a number; 100 is the first to become "99+".
  return count > 99 ? GameString::Count99Plus : ToText(count);
}

std::string GameStringUtility::TrimSurrogateCharacters(std::string_view text, FontQuery font) {
  std::string kept;
  for (const auto& grapheme : SplitGraphemes(DecodeUtf8(text))) {
    // A grapheme of several code points is dropped whole: か followed by a combining voiced mark
    // goes, while the single code point が stays.
    if (grapheme.size() != 1 || !IsAllowedInName(grapheme.front())) continue;
    const std::string element = EncodeUtf8(grapheme);
    if (!isInvalidatedFontString(element, font)) kept += element;
  }
  return kept;
}

bool GameStringUtility::isInvalidatedFontString(std::string_view text, FontQuery font) {
  // Without a font nothing is refused, not even characters beyond U+FFFF, which are refused under
  // any font.
  if (!font) return false;
  const std::u32string characters = DecodeUtf8(text);
  return std::any_of(characters.begin(), characters.end(),
                     [font](char32_t character) { return !IsSingleUtf16Unit(character) || !font(character); });
}

}  // namespace Vantle
