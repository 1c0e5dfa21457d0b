#include "pilot/targets.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/text.h"
#include "engine/input/hit_test.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/text/markup.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/label.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/scroll_view.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/error_popup.h"

namespace Vantle::Piloting {
namespace {

struct Match {
  Ref<Node> node;
  Vec2 point;
  bool isClipped = false;
  bool isWholeText = true;
  VisibleText text;  // For a text on the screen.
};

bool HasName(const Node& node, const std::string& name) { return node.Name == name || node.Name == name + "(Clone)"; }

// Each name of a path is looked for anywhere below the one before it.
void CollectNamed(Node& node, const std::vector<std::string>& path, size_t depth, std::vector<Match>& found) {
  if (!node.IsActive()) return;
  if (HasName(node, path[depth]) && ++depth == path.size()) return found.push_back({&node, node.WorldRect().Center()});
  for (const auto& child : node.ChildNodes()) CollectNamed(*child, path, depth, found);
}

// A row that its list rests draws nothing, but a finger would scroll to its text all the same: it counts as clipped.
void CollectResting(const Node& node, const std::string& text, std::vector<Match>& found) {
  if (!node.IsActive()) return;
  if (!node.IsResting()) {
    for (const auto& child : node.ChildNodes()) CollectResting(*child, text, found);
    return;
  }
  for (const Ref<Label>& label : node.GetComponentsInChildren<Label>()) {
    const std::string shown = label->Style.Markup ? StripMarkup(label->Text) : label->Text;
    const Ref<Node> owner = label->GetNode();
    bool isShown = label->IsEnabled();
    for (Ref<Node> at = owner; isShown && at.Get() != &node; at = at->Parent()) isShown = at->IsActive();
    if (isShown && Contains(shown, text)) found.push_back({owner, owner->WorldRect().Center(), true, shown == text});
  }
}

std::vector<Match> MatchesOf(const Word& name) {
  std::vector<Match> found;
  if (name.Quoted) {
    CollectResting(Stage::Root(), name.Text, found);
    for (const VisibleText& text : VisibleTexts()) {
      if (!Contains(text.Text, name.Text)) continue;
      const bool isClipped = text.Bounds.IsEmpty();
      found.push_back({text.Owner, (isClipped ? text.Owner->WorldRect() : text.Bounds).Center(), isClipped,
                       text.Text == name.Text, text});
    }
  } else {
    CollectNamed(Stage::Root(), Split(name.Text, '/'), 0, found);
  }
  std::ranges::stable_sort(found, {}, [](const Match& match) {
    return std::tuple(!match.isWholeText, -std::round(match.point.y), match.point.x);
  });
  return found;
}

// A caption may lie on a button without being part of it. Only what is drawn at the point counts: a card scrolled out
// of its list still comes after the page's buttons, but its list's mask hides it there.
bool IsDrawnAbove(const Node& upper, const Node& lower, Vec2 point) {
  bool passedLower = false;
  for (const PlacedGraphic& placed : PlaceGraphics(GraphicSet::All)) {
    const Node* node = placed.Source->GetNode().Get();
    if (passedLower && node->IsWithin(upper) && placed.Clip.Contains(point)) return true;
    passedLower = passedLower || node == &lower;
  }
  return false;
}

bool IsReached(const Match& match) {
  const TouchHit hit = HitTest(match.point);
  if (match.isClipped || !hit.Pressed) return false;
  return hit.Target->IsWithin(*match.node) || match.node->IsWithin(*hit.Target) ||
         hit.Pressed == match.node->Parent() || IsDrawnAbove(*match.node, *hit.Target, match.point);
}

// The list that the match is in, if a finger could scroll it.
Ref<ScrollView> ListOf(const Match& match) {
  const Ref<ScrollView> list = match.node->GetComponentInParent<ScrollView>();
  return list && HitTest(list->GetNode()->WorldRect().Center()).Scrolled == list->GetNode() ? list : nullptr;
}

}  // namespace

Target Target::Read(const Command& command, size_t& index) {
  Target target{command.At(index++)};
  if (index < command.Words.size() && command.At(index).Text.starts_with('@')) {
    target.Ordinal = Deref(ParseInt(command.At(index++).Text.substr(1)), "the number after @");
  }
  return target;
}

bool Target::IsVisible() const {
  return std::ranges::count_if(MatchesOf(Name), [](const Match& match) { return !match.isClipped; }) >= Ordinal;
}

std::optional<VisibleText> Target::ShownText() const {
  if (!Name.Quoted) return std::nullopt;
  int passed = 0;
  for (const Match& match : MatchesOf(Name)) {
    if (match.text.Owner && !match.isClipped && ++passed == Ordinal) return match.text;
  }
  return std::nullopt;
}

std::optional<Vec2> Target::Reach() const {
  int passed = 0;
  for (const Match& match : MatchesOf(Name)) {
    const bool isReached = IsReached(match);
    const Ref<ScrollView> list = isReached ? nullptr : ListOf(match);
    if ((!isReached && !list) || ++passed < Ordinal) continue;
    if (isReached) return match.point;
    list->Reveal(*match.node);
    break;
  }
  return std::nullopt;
}

std::string Target::Obstacle() const {
  const std::vector<Match> matches = MatchesOf(Name);
  if (std::ssize(matches) < Ordinal) return "it is not on the screen";
  const TouchHit hit = HitTest(matches[Ordinal - 1].point);
  if (!hit.Target) return "nothing takes a touch there";
  return Format(hit.Pressed ? "it is covered by {0}" : "the touch ends at {0}, which does not answer",
                hit.Target->Path());
}

std::vector<VisibleText> ShownTexts() {
  std::vector<VisibleText> texts = VisibleTexts();
  std::erase_if(texts, [](const VisibleText& text) { return text.Bounds.IsEmpty(); });
  return texts;
}

std::string DescribeScreen() {
  const auto at = [](Vec2 point) { return Format("{0:f0},{1:f0}", point.x, point.y); };
  std::string lines = "scenes: " + Join(Scenes::LoadedNames(), " ") + "\ntexts:";
  for (const VisibleText& text : ShownTexts()) {
    if (!text.Text.empty()) lines += " \"" + ReplaceAll(text.Text, "\n", "\\n") + "\"";
  }
  lines += "\ntouchable:";
  for (const TouchTarget& target : TouchTargets())
    lines += Format(" {0}({1})", target.Receiver->Name, at(target.Point));
  return lines + "\n";
}

namespace {

template <class Popup>
std::optional<std::string> TextOfOpen() {
  const Ref<Popup> popup = Popup::GetInstance();
  if (!popup || !popup->IsOpen()) return std::nullopt;
  std::string text;
  for (const Ref<Label>& label : popup->GetNode()->template GetComponentsInChildren<Label>()) {
    if (label->IsEnabled() && !label->Text.empty()) text += (text.empty() ? "" : " ") + label->Text;
  }
  return ReplaceAll(text, "\n", "");
}

}  // namespace

std::optional<std::string> OpenNotice() {
  if (auto text = TextOfOpen<AlertPopup>()) return text;
  return TextOfOpen<ErrorPopup>();
}

}  // namespace Vantle::Piloting
