#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/markup.h"

namespace Vantle {
namespace {

constexpr std::u32string_view NeverStartsLine =
    U"、。，．・：；？！゛゜ー々ゝゞヽヾ）〕］｝〉》」』】’”ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…‥～〜％ "
    U"　,.:;?!)]}%";
constexpr std::u32string_view NeverEndsLine = U"（〔［｛〈《「『【‘“￥([{";

// The middle of a kanji lies this many font sizes above the baseline.
constexpr float MiddleAboveBaseline = 0.38f;
constexpr float SmallestScale = 0.3f;
constexpr float ShrinkStep = 0.96f;
constexpr float FitTolerance = 0.01f;

bool IsBlank(char32_t code) { return code == U' ' || code == U'\n'; }
bool IsSpace(char32_t code) { return code == U' ' || code == U'　'; }
bool IsInWord(char32_t code) { return code > U' ' && code < 0x250; }

bool CanBreakBetween(char32_t before, char32_t after) {
  if (NeverStartsLine.find(after) != std::u32string_view::npos) return false;
  if (NeverEndsLine.find(before) != std::u32string_view::npos) return false;
  return !IsInWord(before) || !IsInWord(after);
}

class Typesetter {
 public:
  Typesetter(std::string_view text, const TextFormat& format)
      : format(format), characters(ParseText(text, format.Size, format.Markup)) {
    for (const StyledCharacter& character : characters) {
      advances.push_back(character.Code == U'\n' ? 0 : Font::Advance(character.Code, format.Weight) * character.Size);
    }
  }

  // A wrap width of 0 breaks only at line ends.
  TextBlock Set(float scale, float wrapWidth) const {
    TextBlock block;
    block.Weight = format.Weight;
    std::vector<Line> lines;
    for (size_t begin = 0; begin < characters.size(); begin = lines.back().End) {
      lines.push_back(TakeLine(begin, wrapWidth / scale));
      block.Width = std::max(block.Width, lines.back().Width * scale);
    }
    for (const Line& line : lines) Place(line, scale, block);
    block.LineCount = static_cast<int>(lines.size());
    if (lines.empty()) block.Height = format.Size * format.LineHeight;
    return block;
  }

 private:
  struct Line {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;
  };

  Line TakeLine(size_t begin, float limit) const {
    Line line{begin, begin, 0};
    std::optional<Line> lastBreak;
    std::optional<Line> lastSpace;
    float pen = 0;
    for (size_t i = begin; i < characters.size(); ++i) {
      const char32_t code = characters[i].Code;
      if (i > begin && CanBreakBetween(characters[i - 1].Code, code)) {
        lastBreak = line;
        if (IsSpace(characters[i - 1].Code)) lastSpace = line;
      }
      if (!IsBlank(code)) {
        if (limit > 0 && i > begin && pen + advances[i] > limit + FitTolerance) {
          // A space in Japanese text parts two phrases, so a line reads better broken there, unless that leaves
          // it less than a third full.
          if (lastSpace && lastSpace->Width >= limit / 3) return *lastSpace;
          return lastBreak.value_or(line);
        }
        line.Width = pen + advances[i];
      }
      pen += advances[i] + format.Tracking;
      line.End = i + 1;
      if (code == U'\n') break;
    }
    return line;
  }

  void Place(const Line& line, float scale, TextBlock& block) const {
    float size = 0;
    for (size_t i = line.Begin; i < line.End; ++i) size = std::max(size, characters[i].Size * scale);
    const float baseline = block.Height + size * (format.LineHeight / 2 + MiddleAboveBaseline);
    float pen = (block.Width - line.Width * scale) * LeadingShare(format.Align);
    for (size_t i = line.Begin; i < line.End; ++i) {
      const StyledCharacter& character = characters[i];
      block.Glyphs.push_back(
          {character.Code, pen, baseline, advances[i] * scale, character.Size * scale, character.Color});
      pen += (advances[i] + format.Tracking) * scale;
    }
    block.Height += size * format.LineHeight;
  }

  TextFormat format;
  std::vector<StyledCharacter> characters;
  std::vector<float> advances;
};

}  // namespace

TextBlock LayOutText(std::string_view text, const TextFormat& format, float maxWidth, float maxHeight) {
  const Typesetter typesetter(text, format);
  TextBlock block = typesetter.Set(1, 0);
  float scale = 1;
  float wrapWidth = format.Wrap ? maxWidth : 0;
  if (maxWidth > 0 && block.Width > maxWidth + FitTolerance) {
    const float unbroken = maxWidth / block.Width;
    if (!format.Wrap || unbroken >= format.Squeeze) {
      scale = std::max(unbroken, SmallestScale);
      wrapWidth = 0;
    }
    block = typesetter.Set(scale, wrapWidth);
  }
  // The spacing above the first line and below the last may stick out of the box.
  const auto inkHeight = [&] { return block.Height - format.Size * scale * (format.LineHeight - 1); };
  while (maxHeight > 0 && inkHeight() > maxHeight + FitTolerance && scale > SmallestScale) {
    scale *= ShrinkStep;
    block = typesetter.Set(scale, wrapWidth);
  }
  return block;
}

}  // namespace Vantle
