#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <tuple>

#include "base/text.h"
#include "engine/text/markup.h"

namespace Vantle {
namespace {

// The block's text with a bar at each line break.
std::string LinesOf(const TextBlock& block) {
  std::string text;
  for (size_t i = 0; i < block.Glyphs.size(); ++i) {
    if (i > 0 && block.Glyphs[i].Baseline != block.Glyphs[i - 1].Baseline) text += '|';
    if (block.Glyphs[i].Code != U'\n') text += EncodeUtf8(block.Glyphs[i].Code);
  }
  return text;
}

TEST(TextLayout, WrapsByTheJapaneseRules) {
  // Four kana to a line, or six with the wider limit.
  constexpr float Four = 82;
  constexpr float Six = 122;
  const std::tuple<const char*, float, const char*> cases[] = {
      {"あいうえおかき", Four, "あいうえ|おかき"},
      {"あいうえ。おか", Four, "あいう|え。おか"},  // No full stop at the start of a line,
      {"あいうジャンプ", Four, "あいう|ジャンプ"},  // no small kana,
      {"あいう「えお」", Four, "あいう|「えお」"},  // and no opening bracket at the end.
      {"あいう1500円", Four, "あいう|1500円"},      // Numbers and words stay whole,
      {"あいうカタカナ", Four, "あいう|カタカナ"},  // katakana words too,
      {"あカタカナカタ", Four, "あ|カタカナ|カタ"},
      {"WWWWWWW", 70, "WWW|WWW|W"},       // unless they are longer than a line,
      {"カタカーナ", 62, "カタ|カーナ"},  // and even then no stop or long mark begins one.
      {"あ\n\nい", Four, "あ||い"},
      {"あ いうえお", Four, "あ |いうえお"},      // A phrase after a blank moves down whole
      {"あ いうえおか", Four, "あ いう|えおか"},  // if it fits on a line,
      {"あ いうえ おか", Four, "あ |いうえ |おか"},
      {"あい うえ。", Four, "あい |うえ。"},
      {"あいうえ（3ターン）", Six, "あいうえ|（3ターン）"},      // and so does an aside in brackets,
      {"あ（いうえおかきく）", Six, "あ（いうえお|かきく）"},    // unless it is longer than a line.
      {"あいうえおかき咲く。", Four, "あいうえ|おかき|咲く。"},  // A last line is more than a lone syllable,
      {"あいうえおしました。", Four, "あいうえ|おしま|した。"},
      {"あいうしゃ。", Four, "あい|うしゃ。"},
      {"あいうえおかきく\nけ。", Four, "あいうえ|おかきく|け。"},  // if the paragraph has an earlier break.
  };
  for (const auto& [text, width, lines] : cases) {
    EXPECT_EQ(LinesOf(LayOutText(text, {.Size = 20, .Wrap = true}, width, 0)), lines) << text;
  }
}

TEST(TextLayout, BreaksAtASpaceWhenThePhraseAfterItFitsOnTheNextLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"あいうえ おかきくけ", "あいうえ |おかきくけ"},
      {"あいうえ　おかきくけ", "あいうえ　|おかきくけ"},
      {"あいう えおかきくけ", "あいう |えおかきくけ"},
      {"あ いうえおかきくけ", "あ いうえお|かきくけ"},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(LinesOf(LayOutText(text, {.Size = 20, .Wrap = true}, 122, 0)), lines) << text;
  }
}

TEST(TextLayout, ShrinksUntilItFits) {
  const TextBlock line = LayOutText("あいうえおかきく", {.Size = 20}, 120, 0);
  EXPECT_EQ(line.LineCount, 1);
  EXPECT_NEAR(line.Width, 120, 0.1);

  const TextBlock box =
      LayOutText("あいうえおかきくけこさしすせそ", {.Size = 20, .LineHeight = 1, .Wrap = true}, 100, 40);
  EXPECT_LE(box.Width, 100);
  EXPECT_LE(box.Height, 40);

  const TextFormat squeezed{.Size = 20, .Wrap = true, .Squeeze = 0.85f};
  EXPECT_EQ(LayOutText("あいうえお", squeezed, 90, 0).LineCount, 1);
  EXPECT_EQ(LayOutText("あいうえお", squeezed, 70, 0).LineCount, 2);
}

TEST(TextLayout, AppliesMarkupOnlyWhenAsked) {
  const char* text = "a<color=#ff0000>b<size=40>c</size></color>d<b";
  const auto styled = ParseText(text, 20, true);
  ASSERT_EQ(styled.size(), 6u);
  EXPECT_EQ(styled[1].Color, Color::Red);
  EXPECT_EQ(styled[2].Size, 40);
  EXPECT_EQ(styled[3].Size, 20);
  EXPECT_FALSE(styled[3].Color);
  EXPECT_EQ(StripMarkup(text), "abcd<b");
  EXPECT_EQ(LinesOf(LayOutText(text, {}, 0, 0)), text);
  EXPECT_EQ(StripMarkup(EscapeMarkup("<size=9>")), "＜size=9>");
}

TEST(Font, FallsBackForWhatTheMainFaceLacks) {
  for (const char32_t character : std::u32string(U"あ鬱A【】～￥※☆→")) {
    EXPECT_TRUE(Font::CanDraw(character)) << EncodeUtf8(character);
    EXPECT_TRUE(Font::Rasterize(character, FontWeight::Bold, 24, 0).Pixels) << EncodeUtf8(character);
  }
  EXPECT_FALSE(Font::CanDraw(U'\U0001F600'));
}

}  // namespace
}  // namespace Vantle
