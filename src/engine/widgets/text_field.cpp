/*
 * Keeps an editable UTF-8 text with a caret counted in characters, and draws both through a label
 * and two marks. Typed text is filtered and cut to the limit in OnText, then goes through Edit, as
 * deletions do, to SetText, which stores it and raises the event. Text still being composed is
 * held apart and only joined in for display. The late update rebuilds the label first and places
 * the marks after it, since their positions are read from the laid out glyphs.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "engine/layout/binder.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/sizing.h"

namespace Vantle {
namespace {

constexpr Insets FieldPadding{24, 12, 24, 12};
constexpr double BlinkSeconds = 1;
constexpr float CaretWidth = 3;
constexpr float PlaceholderAlpha = 0.45f;

Ref<Node> CreateMark(std::string name, const Ref<Node>& parent, Vec2 pivot) {
  const Ref<Image> mark = Image::Create(std::move(name), parent, Sprite::Box());
  mark->Color = Color::FromHex(0xff9d2e);
  mark->GetNode()->Pivot = pivot;
  mark->SetActive(false);
  return mark->GetNode();
}

}  // namespace

VANTLE_COMPONENT(TextField)
VANTLE_ELEMENT("field", Image, TextField)

void TextField::Bind(Binder& bind) {
  Component::Bind(bind);
  bind.Optional("limit", CharacterLimit);
  bind.Choice("accept", Content, {"any", "alphanumeric", "integer"});
  bind.Optional("masked", Masked);
  bind.Optional("readOnly", ReadOnly);
  bind.Optional("interactable", Interactable);
  BIND_OPTIONAL(text, placeholder, font, multiline, textColor, shownText, caretNode, underlineNode);
  bind.Event("change", OnValueChanged);
  bind.Event("endEdit", OnEndEdit);
}

void TextField::OnBuilt() {
  shownText = Label::Create("Text", GetNode());
  shownText->Style.Size = font;
  shownText->Style.Align = Alignment::Start;
  shownText->Style.Wrap = multiline;
  shownText->VerticalAlign = multiline ? Alignment::Start : Alignment::Center;
  shownText->AutoWidth = shownText->AutoHeight = false;
  StretchInside(*shownText->GetNode(), FieldPadding);
  // The marks are children of the label, so a point from CaretPoint places them directly. The
  // pivots count in the mark's own size: a fifth of the caret lies below the baseline, and the
  // underline, 3 thick, hangs from 9 to 6 below it.
  caretNode = CreateMark("Caret", shownText->GetNode(), {0.5f, 0.2f});
  underlineNode = CreateMark("Underline", shownText->GetNode(), {0, 3});
}

void TextField::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  // A caret past the end would make the insert in ShowText throw, so a shorter text pulls it back.
  caret = std::min(caret, DecodeUtf8(text).size());
  OnValueChanged(std::string(text));  // A copy, since a listener may set the text again.
}

bool TextField::IsFocused() const { return Input::Focus().Get() == this; }

void TextField::Select() {
  if (!Interactable || ReadOnly) return;
  Input::SetFocus(this);
  caret = DecodeUtf8(text).size();
  blinkStart = Time::RealNow();
}

void TextField::OnPointerClick(const PointerEvent& event) {
  // The first tap goes to the end; a later one places the caret.
  const bool wasFocused = IsFocused();
  // This also moves the caret to the end, so the search below starts from the last position and
  // covers the whole text.
  Select();
  if (!wasFocused) return;
  // The glyphs measured below must be those of the current text.
  ShowText();
  const Vec2 point = ToLocalPoint(*shownText->GetNode(), event.Position);
  // Walks back to the front and keeps the nearest position; on a tie the later one stays.
  for (size_t index = caret; index-- > 0;) {
    if ((CaretPoint(index) - point).Length() < (CaretPoint(caret) - point).Length()) caret = index;
  }
}

bool TextField::Accepts(char32_t character) const {
  const bool isDigit = character >= U'0' && character <= U'9';
  const bool isLetter = (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
  switch (Content) {
    case TextContent::Integer: return isDigit;
    case TextContent::Alphanumeric: return isDigit || isLetter;
    case TextContent::Any: break;
  }
  // Control characters are refused, so line ends in a pasted text are dropped.
  return character >= U' ' && character != U'\x7f';
}

void TextField::OnText(std::string_view typed) {
  composition.clear();
  std::u32string accepted = DecodeUtf8(typed);
  // Filtered before the limit is applied, so refused characters take up no room.
  std::erase_if(accepted, [this](char32_t character) { return !Accepts(character); });
  if (CharacterLimit > 0) {
    // With a limit of 10 and 8 units in the text, 2 more fit. SetText is not bound by the limit,
    // so the text may already be longer; the room is then 0, not negative.
    accepted = DecodeUtf8(Utf16Prefix(EncodeUtf8(accepted), std::max(CharacterLimit - Utf16Length(text), 0)));
  }
  Edit(caret, 0, accepted);
}

void TextField::OnComposition(std::string_view typed) { composition = typed; }

void TextField::OnKey(KeyCode key) {
  if (!composition.empty()) return;  // The input method has the keys.
  const size_t length = DecodeUtf8(text).size();
  blinkStart = Time::RealNow();
  switch (key) {
    case KeyCode::Backspace: return caret > 0 ? Edit(caret - 1, 1, {}) : void();
    // At the end of the text this removes nothing, and SetText then sees an equal text and raises
    // no event.
    case KeyCode::Delete: return Edit(caret, 1, {});
    case KeyCode::Enter: return Input::SetFocus(nullptr);
    case KeyCode::Left: caret -= caret > 0 ? 1 : 0; break;
    case KeyCode::Right: caret = std::min(caret + 1, length); break;
    case KeyCode::Home: caret = 0; break;
    case KeyCode::End: caret = length; break;
    default: break;
  }
}

void TextField::Edit(size_t from, size_t count, std::u32string_view inserted) {
  if (ReadOnly) return;
  // Set before SetText, whose listeners may set the text again and so move the caret once more.
  // Typing "XY" at 1 in "abc" gives "aXYbc" with the caret at 3.
  caret = from + inserted.size();
  blinkStart = Time::RealNow();
  SetText(EncodeUtf8(DecodeUtf8(text).replace(from, count, inserted)));
}

void TextField::OnFocusLost() {
  composition.clear();
  OnEndEdit(std::string(text));
}

void TextField::OnDisable() {
  if (IsFocused()) Input::SetFocus(nullptr);
}

void TextField::ShowText() {
  // The composition is shown at the caret but is not part of the text until OnText brings it in.
  std::u32string shown = DecodeUtf8(text).insert(caret, DecodeUtf8(composition));
  // One dot for each character, so caret positions count the same in the masked text.
  if (Masked) shown.assign(shown.size(), U'●');
  // A composition counts as content, so the placeholder goes as soon as one begins. The
  // placeholder itself is never masked.
  shownText->Text = shown.empty() ? placeholder : EncodeUtf8(shown);
  shownText->Color = shown.empty() ? textColor.WithAlpha(PlaceholderAlpha) : textColor;
}

// On the baseline, in front of the character at `index`.
Vec2 TextField::CaretPoint(size_t index) const {
  const Rect rect = shownText->TextRect();
  const std::vector<PlacedGlyph>& glyphs = shownText->Refresh().Glyphs;
  // With neither text nor placeholder there is no glyph to measure, so the baseline is put at 0.3
  // of the font size above the bottom: 9 for a size of 30.
  if (glyphs.empty()) return {rect.x, rect.y + font * 0.3f};
  const PlacedGlyph& glyph = glyphs[std::min(index, glyphs.size() - 1)];
  // An index past the last glyph gives the point behind that glyph.
  return {rect.x + glyph.X + (index < glyphs.size() ? 0 : glyph.Advance), rect.Max().y - glyph.Baseline};
}

void TextField::OnLateUpdate() {
  if (!shownText) return;
  ShowText();
  const bool focused = IsFocused();
  // Shown in the first half of each second since blinkStart: on at 2.3 seconds, off at 2.7. Keys
  // and edits restart the count, so the caret stays visible while someone types.
  caretNode->SetActive(focused && std::fmod(Time::RealNow() - blinkStart, BlinkSeconds) < BlinkSeconds / 2);
  underlineNode->SetActive(focused && !composition.empty());
  if (!focused) return;

  const Vec2 start = CaretPoint(caret);
  const Vec2 end = CaretPoint(caret + DecodeUtf8(composition).size());
  caretNode->SetSize({CaretWidth, font * 1.2f});
  caretNode->SetLocalPosition(end);
  // A composition that wraps is underlined on its last line only, from the left edge of the text.
  const float left = start.y == end.y ? start.x : shownText->TextRect().x;
  underlineNode->SetSize({end.x - left, CaretWidth});
  underlineNode->SetLocalPosition({left, end.y});
}

}  // namespace Vantle
