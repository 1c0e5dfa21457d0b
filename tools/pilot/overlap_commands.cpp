// `apart [COMMAND...]`: fails when two visible texts lie on one another, now or, with a command, in any frame that the
// command draws. `clear T [NODE]`: fails when anything, or anything within a node of that name, is drawn over the text
// T, found as `see` finds it, such as a dim layer meant for what lies below.

#include <algorithm>

#include "base/format.h"
#include "base/require.h"
#include "base/text.h"
#include "engine/input/hit_test.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/label.h"
#include "engine/widgets/painter.h"
#include "pilot/pilot.h"
#include "pilot/targets.h"

namespace Vantle::Piloting {
namespace {

// Lines of one paragraph and a number on its badge may touch at their edges; a text written over another covers a
// good part of the smaller one, also where both are labels of one widget. One word shown twice in one place, as a
// shadow under its text or two hits on one target, reads as one.
constexpr float OverlapShare = 0.2f;
constexpr float FaintestAlpha = 0.05f;

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.width * rect.height; }

// Where a text's letters lie: its lines without the leading above the first and below the last, which is room and no
// ink, as between the two words of a banner set one above the other.
Rect Letters(const VisibleText& text) {
  const Ref<Label> label = text.Owner->GetComponent<Label>();
  if (!label) return text.Bounds;
  const TextBlock& block = label->Refresh();
  if (block.Glyphs.empty() || block.Height <= 0) return text.Bounds;
  const float leading = (label->Style.LineHeight - 1) / 2 / block.Height;
  const float above = leading * block.Glyphs.front().Size;
  const float below = leading * block.Glyphs.back().Size;
  const Rect& bounds = text.Bounds;
  return {bounds.x, bounds.y + bounds.height * below, bounds.width, bounds.height * (1 - above - below)};
}

std::string Quote(const VisibleText& text) { return "\"" + ReplaceAll(text.Text, "\n", "\\n") + "\""; }

void RequireApart() {
  const std::vector<VisibleText> texts = ShownTexts();
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const VisibleText& a = texts[i];
      const VisibleText& b = texts[j];
      if (a.Text == b.Text) continue;
      const Rect first = Letters(a);
      const Rect second = Letters(b);
      const float shared = Area(first.Intersection(second));
      if (shared <= OverlapShare * std::min(Area(first), Area(second))) continue;
      Fail(Format("{0} ({1}) lies over {2} ({3})", Quote(a), a.Owner->Path(), Quote(b), b.Owner->Path()));
    }
  }
}

}  // namespace

PILOT_COMMAND(Apart, "apart") {
  RequireApart();
  if (command.Words.empty()) return;
  pilot.FrameChecks.emplace_back(RequireApart);
  struct Unhook {
    Pilot& pilot;
    ~Unhook() { pilot.FrameChecks.pop_back(); }
  } unhook{pilot};
  pilot.Run(command.Tail(0));
}

PILOT_COMMAND(Clear, "clear") {
  size_t index = 0;
  const std::optional<VisibleText> text = Target::Read(command, index).ShownText();
  Require(text.has_value(), "it is not on the screen");
  const std::string only = index < command.Words.size() ? command.At(index).Text : "";
  const auto counts = [&](const Node& node) {
    if (only.empty()) return true;
    for (const Node* at = &node; at; at = at->Parent().Get()) {
      if (at->Name == only) return true;
    }
    return false;
  };
  bool isPassed = false;
  for (const PlacedGraphic& placed : PlaceGraphics(GraphicSet::All)) {
    const Node& node = *placed.Source->GetNode();
    if (&node == text->Owner.Get()) {
      isPassed = true;
      continue;
    }
    if (!isPassed || node.IsWithin(*text->Owner) || !counts(node) ||
        placed.Tint.a * placed.Source->Color.a < FaintestAlpha) {
      continue;
    }
    const Rect covered = placed.Transform.Bounds(node.LocalRect()).Intersection(placed.Clip);
    Require(covered.Intersection(text->Bounds).IsEmpty(), Format("{0} is drawn over it", node.Path()));
  }
}

}  // namespace Vantle::Piloting
