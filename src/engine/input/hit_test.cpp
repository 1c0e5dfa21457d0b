/*
 * Answers what a point touches, and what can be touched or read, from a list that PlaceGraphics
 * builds anew for each call. The list runs back to front, so the searches go through it in
 * reverse. The topmost graphic under the point becomes the target, and a climb through its parents
 * then finds who listens. TouchTargets puts sample points through that same test.
 */
#include "engine/input/hit_test.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/painter.h"

namespace Vantle {
namespace {

constexpr float FaintestVisibleAlpha = 0.05f;

// A disabled listener is passed over, and the climb goes on to the parent.
template <class Listener>
Ref<Node> NearestListener(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->IsEnabled() && dynamic_cast<Listener*>(component.get()) != nullptr) return node;
    }
  }
  return nullptr;
}

// Each enabled filter must accept the point, which stays in screen units; a node without filters
// passes.
bool PassesFilters(const Node& node, Vec2 point) {
  return std::all_of(node.Components().begin(), node.Components().end(), [point](const auto& component) {
    const auto* filter = dynamic_cast<const HitFilter*>(component.get());
    return filter == nullptr || !component->IsEnabled() || filter->AcceptsPoint(point);
  });
}

bool IsTouchedAt(const PlacedGraphic& placed, Vec2 point) {
  if (!placed.Clip.Contains(point)) return false;
  // A transform that cannot be inverted yields nothing here, and its graphic then takes no touch.
  const auto toLocal = placed.Transform.Inverse();
  const Rect area = placed.Source->TouchRect();
  return toLocal && !area.IsEmpty() && area.Contains(toLocal->Apply(point)) &&
         PassesFilters(*placed.Source->GetNode(), point);
}

TouchHit HitAmong(const std::vector<PlacedGraphic>& touchable, Vec2 point) {
  const auto top = std::find_if(touchable.rbegin(), touchable.rend(),
                                [point](const auto& placed) { return IsTouchedAt(placed, point); });
  if (top == touchable.rend()) return {};
  const Ref<Node> target = top->Source->GetNode();
  // It still counts as the target, so it blocks what lies behind it.
  if (!top->Interactable) return {target, nullptr, nullptr, nullptr};
  return {target, NearestListener<PointerHandler>(target), NearestListener<DragHandler>(target),
          NearestListener<WheelHandler>(target)};
}

}  // namespace

bool HandlesPointer(const Node& node) {
  // Counts disabled handlers too, unlike NearestListener.
  return std::any_of(node.Components().begin(), node.Components().end(), [](const auto& component) {
    return dynamic_cast<PointerHandler*>(component.get()) != nullptr ||
           dynamic_cast<DragHandler*>(component.get()) != nullptr;
  });
}

TouchHit HitTest(Vec2 point) { return HitAmong(PlaceGraphics(GraphicSet::Touchable), point); }

std::vector<TouchTarget> TouchTargets() {
  const std::vector<PlacedGraphic> touchable = PlaceGraphics(GraphicSet::Touchable);
  std::vector<TouchTarget> targets;
  for (auto placed = touchable.rbegin(); placed != touchable.rend(); ++placed) {
    const Rect bounds = placed->Transform.Bounds(placed->Source->TouchRect()).Intersection(placed->Clip);
    if (bounds.IsEmpty()) continue;
    // The middle may be covered while the rest is not.
    for (const Vec2 spot : {Vec2{0.5f, 0.5f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}}) {
      // For bounds from (100, 40) with size (200, 60), the first spot is (200, 70) and the second
      // (130, 70).
      const Vec2 point = bounds.Min() + bounds.Size() * spot;
      const TouchHit hit = HitAmong(touchable, point);
      if (hit.Target != placed->Source->GetNode()) continue;
      const Ref<Node> receiver = hit.Pressed ? hit.Pressed : hit.Dragged;
      // Several graphics may lead to one receiver, which keeps the point found first, on the
      // frontmost of them.
      const bool known =
          std::any_of(targets.begin(), targets.end(), [&](const auto& other) { return other.Receiver == receiver; });
      if (receiver && !known) targets.push_back({receiver, point});
      // The receiver follows from the target node, not from the spot, so further spots would add
      // nothing.
      break;
    }
  }
  return targets;
}

std::vector<VisibleText> VisibleTexts() {
  const std::vector<PlacedGraphic> graphics = PlaceGraphics(GraphicSet::All);
  std::vector<VisibleText> texts;
  for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
    auto* label = dynamic_cast<Label*>(placed->Source);
    // A tint alpha of 0.2 on a colour alpha of 0.2 gives 0.04, which is under the limit.
    if (label == nullptr || label->Text.empty() || placed->Tint.a * label->Color.a < FaintestVisibleAlpha) continue;
    const Rect bounds = placed->Transform.Bounds(label->TextRect());
    if (bounds.IsEmpty()) continue;
    texts.push_back({label->GetNode(), label->Style.Markup ? StripMarkup(label->Text) : label->Text,
                     bounds.Intersection(placed->Clip)});
  }
  return texts;
}

}  // namespace Vantle
