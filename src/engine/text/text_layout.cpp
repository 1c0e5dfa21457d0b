#include "engine/text/text_layout.h"

#include <algorithm>
#include <optional>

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

// Latin words and katakana words stay whole unless they are longer than a line.
enum class Script { Other, Latin, Katakana };
Script WordScript(char32_t code) {
  if (code > U' ' && code < 0x250) return Script::Latin;
  if (code >= U'ァ' && code <= U'ヿ' && code != U'・') return Script::Katakana;
  return Script::Other;
}

bool CanBreakBetween(char32_t before, char32_t after) {
  if (NeverStartsLine.find(after) != std::u32string_view::npos) return false;
  if (NeverEndsLine.find(before) != std::u32string_view::npos) return false;
  const Script script = WordScript(before);
  return script == Script::Other || script != WordScript(after);
}

constexpr std::u32string_view OpeningBrackets = U"（〔［｛〈《「『【‘“([{";
constexpr std::u32string_view ClosingBrackets = U"）〕］｝〉》」』】’”)]}";

bool IsOpening(char32_t code) { return OpeningBrackets.find(code) != std::u32string_view::npos; }
bool IsClosing(char32_t code) { return ClosingBrackets.find(code) != std::u32string_view::npos; }

// A syllable that reads on its own: not a blank, a stop, a closing bracket or a small kana, which lean on the one
// before.
bool IsSyllable(char32_t code) {
  return !IsBlank(code) && NeverStartsLine.find(code) == std::u32string_view::npos && WordScript(code) != Script::Latin;
}

class Typesetter {
 public:
  Typesetter(std::string_view text, const TextFormat& format)
      : format(format), characters(ParseText(text, format.Size, format.Markup)) {
    for (const StyledCharacter& character : characters) {
      advances.push_back(character.Code == U'\n' ? 0 : Font::Advance(character.Code, format.Weight) * character.Size);
    }
    FindBrackets();
  }

  // A wrap width of 0 breaks only at line ends.
  TextBlock Set(float scale, float wrapWidth) const {
    TextBlock block;
    block.Weight = format.Weight;
    const float limit = wrapWidth / scale;
    std::vector<Line> lines;
    for (size_t begin = 0; begin < characters.size(); begin = lines.back().End) {
      lines.push_back(*TakeLine(begin, limit));
      if (lines.size() >= 2) KeepLastSyllableCompany(lines[lines.size() - 2], lines.back(), limit);
    }
    for (const Line& line : lines) block.Width = std::max(block.Width, line.Width * scale);
    for (const Line& line : lines) Place(line, scale, block);
    block.LineCount = static_cast<int>(lines.size());
    if (lines.empty()) block.Height = format.Size * format.LineHeight;
    return block;
  }

 private:
  static constexpr size_t None = static_cast<size_t>(-1);

  struct Line {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;
  };

  // Japanese may break between most characters, but a blank in it parts two phrases. A phrase that can
  // have a line of its own moves down whole, so that "…消費して プレミアムスカウトを行いますか？" never
  // leaves "いますか？" alone below; a longer one fills the line as any text does. A bracketed aside that fits
  // on a line moves down whole too, as "（3ターン）" does. With an end, the line stops before it even if there is
  // room, and there is no line when it cannot.
  std::optional<Line> TakeLine(size_t begin, float limit, size_t end = None) const {
    Line line{begin, begin, 0};
    std::vector<Line> breaks;
    std::optional<Line> lastPhraseBreak;
    float pen = 0;
    for (size_t i = begin; i < characters.size(); ++i) {
      if (i == end) return breaks.empty() ? std::nullopt : std::optional(BestBreak(breaks, limit));
      const char32_t code = characters[i].Code;
      if (i > begin && CanBreakBetween(characters[i - 1].Code, code)) {
        breaks.push_back(line);
        if (characters[i - 1].Code == U' ' || characters[i - 1].Code == U'　') lastPhraseBreak = line;
      }
      if (!IsBlank(code)) {
        if (limit > 0 && i > begin && pen + advances[i] > limit + FitTolerance) {
          if (lastPhraseBreak && PhraseWidth(lastPhraseBreak->End) <= limit + FitTolerance) return *lastPhraseBreak;
          return breaks.empty() ? Forced(line) : BestBreak(breaks, limit);
        }
        line.Width = pen + advances[i];
      }
      pen += advances[i] + format.Tracking;
      line.End = i + 1;
      if (code == U'\n') break;
    }
    if (end != None) return std::nullopt;
    return line;
  }

  // The last break that leaves whole any bracketed aside short enough to have a line of its own.
  Line BestBreak(const std::vector<Line>& breaks, float limit) const {
    for (auto it = breaks.rbegin(); it != breaks.rend(); ++it) {
      const size_t opening = enclosingOpening[it->End];
      if (opening == None || opening <= breaks.front().Begin ||
          Width(opening, closingOf[opening] + 1) > limit + FitTolerance) {
        return *it;
      }
    }
    return breaks.back();
  }

  // A word longer than a line is cut where it overflows, but still never before a stop or after an opening bracket.
  Line Forced(Line line) const {
    while (line.End - line.Begin > 1 &&
           (NeverStartsLine.find(characters[line.End].Code) != std::u32string_view::npos ||
            NeverEndsLine.find(characters[line.End - 1].Code) != std::u32string_view::npos)) {
      --line.End;
    }
    line.Width = Width(line.Begin, line.End);
    return line;
  }

  // A paragraph whose last line would hold a lone syllable, as "く。" of "咲く。", takes an earlier break instead,
  // if what follows it then still fits on the last line.
  void KeepLastSyllableCompany(Line& previous, Line& last, float limit) const {
    if (limit <= 0 || !EndsParagraph(last) || characters[previous.End - 1].Code == U'\n') return;
    if (std::count_if(characters.begin() + static_cast<std::ptrdiff_t>(last.Begin),
                      characters.begin() + static_cast<std::ptrdiff_t>(last.End),
                      [](const StyledCharacter& character) { return IsSyllable(character.Code); }) != 1) {
      return;
    }
    const std::optional<Line> shorter = TakeLine(previous.Begin, limit, previous.End);
    if (!shorter || shorter->End <= previous.Begin) return;
    const std::optional<Line> longer = TakeLine(shorter->End, limit);
    if (!longer || longer->End != last.End) return;
    previous = *shorter;
    last = *longer;
  }

  bool EndsParagraph(const Line& line) const {
    return line.End == characters.size() || characters[line.End - 1].Code == U'\n';
  }

  // The width of the characters from begin to end, without blanks at the end.
  float Width(size_t begin, size_t end) const {
    float width = 0;
    float pen = 0;
    for (size_t i = begin; i < end; ++i) {
      if (!IsBlank(characters[i].Code)) width = pen + advances[i];
      pen += advances[i] + format.Tracking;
    }
    return width;
  }

  // For each place between two characters, the outermost opening bracket whose pair encloses it.
  void FindBrackets() {
    enclosingOpening.assign(characters.size() + 1, None);
    closingOf.assign(characters.size(), None);
    std::vector<size_t> open;
    for (size_t i = 0; i < characters.size(); ++i) {
      const char32_t code = characters[i].Code;
      if (code == U'\n') open.clear();
      if (IsOpening(code)) open.push_back(i);
      if (!IsClosing(code) || open.empty()) continue;
      const size_t opening = open.back();
      open.pop_back();
      closingOf[opening] = i;
      for (size_t place = opening + 1; place <= i; ++place) {
        if (enclosingOpening[place] == None || enclosingOpening[place] > opening) enclosingOpening[place] = opening;
      }
    }
  }

  // The width of the characters from begin to the next blank.
  float PhraseWidth(size_t begin) const {
    float width = 0;
    float pen = 0;
    for (size_t i = begin; i < characters.size() && !IsBlank(characters[i].Code); ++i) {
      width = pen + advances[i];
      pen = width + format.Tracking;
    }
    return width;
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
  std::vector<size_t> enclosingOpening;
  std::vector<size_t> closingOf;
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
