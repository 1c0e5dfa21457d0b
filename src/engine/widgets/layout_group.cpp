/*
 * Places a node's children in lines or grids, and sizes the node to them along its automatic axes.
 * The late update starts at a group that no other group arranges, and FitToContent carries the
 * work down into nested groups and labels. In Arrange, the Measure of the concrete layout sizes
 * the children and gives their corners, then the node takes its size, and only then are the
 * children placed. What Remember records lets IsSettled skip all this while nothing has changed.
 */
#include "engine/widgets/layout_group.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sizing.h"

namespace Vantle {
namespace {

bool Stretches(const Node& node, float Vec2::*axis) { return node.AnchorMin.*axis != node.AnchorMax.*axis; }

// Corrects SizeDelta by the difference, because for a stretched child it is not the size itself: a
// size of 120 that should be 100 takes 20 off it.
void SetExtent(Node& node, float Vec2::*axis, float extent) {
  const float error = extent - node.Size().*axis;
  // Rounding must not make a text lay itself out again in every frame.
  if (std::abs(error) > 0.01f) node.SizeDelta.*axis += error;
}

// A floating node, or one whose parent group is disabled, has to arrange itself.
bool IsArrangedByParent(const Node& node) {
  const Ref<LayoutGroup> outer = node.Parent()->GetComponent<LayoutGroup>();
  return outer && outer->IsEnabled() && !node.GetComponent<Floating>();
}

}  // namespace

VANTLE_COMPONENT(RowLayout)
VANTLE_COMPONENT(ColumnLayout)
VANTLE_COMPONENT(GridLayout)
VANTLE_COMPONENT(Floating)
VANTLE_ELEMENT("row", RowLayout)
VANTLE_ELEMENT("column", ColumnLayout)
VANTLE_ELEMENT("grid", GridLayout)

void LayoutGroup::Bind(Binder& bind) {
  Component::Bind(bind);
  bind.Optional("gap", Spacing);
  bind.Optional("padding", Padding);
  bind.Choice("align", Align, {"left", "center", "right"});
  bind.Choice("valign", VerticalAlign, {"top", "center", "bottom"});
  bind.Optional("src", backdrop);
  BIND_OPTIONAL(AutoWidth, AutoHeight);
}

void LayoutGroup::OnBuilt() {
  Node& node = *GetNode();
  AutoWidth = !HasOwnWidth(node);
  AutoHeight = !HasOwnHeight(node);
  if (!backdrop || node.GetComponent<Image>()) return;
  const Ref<Image> image = node.AddComponent<Image>();
  image->Sprite = backdrop;
  image->RaycastTarget = HandlesPointer(node);
}

void LayoutGroup::OnLateUpdate() {
  // A nested group is arranged from its parent, which needs its size before it can place it.
  if (!IsArrangedByParent(*GetNode())) Arrange();
}

// Brings a child's size up to date, so it must run before that size is measured or compared.
void LayoutGroup::FitToContent(const Node& child) {
  if (child.IsResting()) return;  // It keeps the size that it had.
  for (const auto& component : child.Components()) {
    if (auto* label = dynamic_cast<Label*>(component.get())) {
      label->Refresh();
    } else if (auto* group = dynamic_cast<LayoutGroup*>(component.get()); group != nullptr && group->IsEnabled()) {
      group->Arrange();
    }
  }
}

// An automatic axis gives 0, meaning that no room is set and the content decides. A width of 300
// with 10 of padding on each side gives 280.
Vec2 LayoutGroup::InnerSize() const {
  const Vec2 size = GetNode()->Size();
  return {AutoWidth ? 0 : size.x - Padding.Horizontal(), AutoHeight ? 0 : size.y - Padding.Vertical()};
}

void LayoutGroup::TakeSize(Vec2 size, const std::vector<Node*>& children) const {
  Node& node = *GetNode();
  // Taken before the new size is written, or it would come out as zero.
  const Vec2 growth{AutoWidth ? size.x - node.SizeDelta.x : 0, AutoHeight ? size.y - node.SizeDelta.y : 0};
  if (AutoWidth) node.SizeDelta.x = size.x;
  if (AutoHeight) node.SizeDelta.y = size.y;
  // Children that stretch keep the size that they were just given.
  for (Node* child : children) child->SizeDelta -= growth * (child->AnchorMax - child->AnchorMin);
}

auto LayoutGroup::ShapeOf(const Node& child) -> Shape {
  return {child.Size(), child.Pivot, child.AnchorMin, child.AnchorMax};
}

auto LayoutGroup::CurrentSettings() const -> Settings {
  return {Spacing, Padding, Align, VerticalAlign, AutoWidth, AutoHeight, OwnSettings()};
}

bool LayoutGroup::IsSettled() {
  const Node& node = *GetNode();
  // The cheap tests come first. The loop below has to refit each placed child, since a changed
  // text shows in its size only after that.
  if (!isSettled || node.ChildChanges() != childChangesSeen || node.LocalRect() != arrangedBox ||
      CurrentSettings() != arrangedSettings) {
    return false;
  }
  for (Node* child : node.ActiveChildNodes()) {
    const auto place = placeOf.find(child);
    if (place == placeOf.end()) continue;  // Floating.
    FitToContent(*child);
    if (ShapeOf(*child) != shapes[place->second]) return false;
  }
  return true;
}

// Called last in Arrange, so that it records the sizes as the arrangement left them.
void LayoutGroup::Remember(const std::vector<Node*>& children) {
  const Node& node = *GetNode();
  shapes.clear();
  placeOf.clear();
  for (const Node* child : children) {
    placeOf.emplace(child, shapes.size());
    shapes.push_back(ShapeOf(*child));
  }
  childChangesSeen = node.ChildChanges();
  arrangedSettings = CurrentSettings();
  isSettled = true;
  ++arrangements;
}

void LayoutGroup::Arrange() {
  if (IsSettled()) return;
  Node& node = *GetNode();
  std::vector<Node*> children;
  for (const auto& child : node.ChildNodes()) {
    if (child->IsActive() && !child->IsDoomed() && !child->GetComponent<Floating>()) children.push_back(child.get());
  }
  std::vector<Vec2> corners;
  // Corners are measured from the content's top left, with y counting downwards.
  const Vec2 padded = Measure(children, corners) + Vec2{Padding.Horizontal(), Padding.Vertical()};
  TakeSize(padded, children);

  // Read after TakeSize, which may have changed it.
  const Rect box = node.LocalRect();
  if (box != std::exchange(arrangedBox, box)) slots.clear();  // The children's anchors have moved.
  // The room left over is shared out by alignment: a box 300 wide around 200 of content moves it
  // by 50 when centred.
  const Vec2 spare = (box.Size() - padded) * Vec2{LeadingShare(Align), LeadingShare(VerticalAlign)};
  const Vec2 origin{box.x + Padding.Left + spare.x, box.Max().y - Padding.Top - spare.y};
  slots.resize(children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    Node& child = *children[i];
    const Vec2 size = child.Size();
    // Turns the downward corner into an upward bottom edge: with the origin at y 100, a child 30
    // high in the first place has its bottom at 70.
    const Vec2 bottomLeft = origin + Vec2{corners[i].x, -corners[i].y - size.y};
    const Slot slot{&child, bottomLeft + size * child.Pivot};
    // Compares with the slot last assigned, not with where the child now is, so a child moved by
    // something else is left there until its slot changes.
    if (slot != std::exchange(slots[i], slot)) child.SetLocalPosition({slot.Position, child.Z});
  }
  Remember(children);
}

void LineLayout::SizeChildren(const std::vector<Node*>& children) const {
  const Vec2 inner = InnerSize();
  // Starts with one gap too many, as the loop takes one off for every child. With 300 of room,
  // gaps of 10, two children of 50 and one that grows, 310 - 30 - 100 leaves 180 for the last.
  float spare = inner.*along + Spacing.*along;
  std::vector<Node*> growing;
  for (Node* child : children) {
    spare -= Spacing.*along;
    // Set before the child is fitted, because the height of a wrapped text depends on its width.
    if (Stretches(*child, across) && inner.*across > 0) SetExtent(*child, across, inner.*across);
    if (Stretches(*child, along)) {
      growing.push_back(child);
    } else {
      FitToContent(*child);
      spare -= child->Size().*along;
    }
  }
  for (Node* child : growing) {
    // Shared equally once all fixed children are counted. Without room the share is 0, never
    // negative.
    SetExtent(*child, along, std::max(spare, 0.0f) / static_cast<float>(growing.size()));
    FitToContent(*child);
  }
}

Vec2 LineLayout::Measure(const std::vector<Node*>& children, std::vector<Vec2>& corners) {
  SizeChildren(children);
  Vec2 content;
  content.*across = InnerSize().*across;
  // With no size given across the line, the largest child that does not stretch sets it, and those
  // that stretch then follow.
  if (content.*across <= 0) {
    for (const Node* child : children) {
      if (!Stretches(*child, across)) content.*across = std::max(content.*across, child->Size().*across);
    }
    for (Node* child : children) {
      if (Stretches(*child, across)) SetExtent(*child, across, content.*across);
    }
  }
  const Vec2 share{LeadingShare(Align), LeadingShare(VerticalAlign)};
  for (const Node* child : children) {
    // No gap before the first child: lengths of 50 and 30 with a gap of 10 start at 0 and 60, and
    // make 90.
    if (!corners.empty()) content.*along += Spacing.*along;
    Vec2& corner = corners.emplace_back();
    corner.*along = content.*along;
    corner.*across = (content.*across - child->Size().*across) * share.*across;
    content.*along += child->Size().*along;
  }
  return content;
}

void GridLayout::Bind(Binder& bind) {
  LayoutGroup::Bind(bind);
  bind.Optional("cell", CellSize);
  bind.Optional("columns", Columns);
}

Vec2 GridLayout::Measure(const std::vector<Node*>& children, std::vector<Vec2>& corners) {
  const Vec2 pitch = CellSize + Spacing;
  // One gap is added because the last column needs none: 320 of width with cells of 100 and gaps
  // of 10 holds 330 / 110 = 3. The small extra absorbs rounding, and the lower bound on the pitch
  // prevents a division by zero.
  const int fitting = static_cast<int>((InnerSize().x + Spacing.x + 0.01f) / std::max(pitch.x, 1.0f));
  const int columns = std::max(Columns > 0 ? Columns : fitting, 1);
  int index = 0;
  for (Node* child : children) {
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
      if (Stretches(*child, axis)) SetExtent(*child, axis, CellSize.*axis);
    }
    FitToContent(*child);
    const int row = index / columns;
    // A child smaller than its cell is centred in it.
    corners.push_back(pitch * Vec2{static_cast<float>(index % columns), static_cast<float>(row)} +
                      (CellSize - child->Size()) / 2);
    ++index;
  }
  // Rounds up: 7 children in 3 columns take 3 rows.
  const int rows = (index + columns - 1) / columns;
  const Vec2 content = pitch * Vec2{static_cast<float>(columns), static_cast<float>(rows)} - Spacing;
  // Without children there are no rows, and the gap taken off would make the height negative.
  return {content.x, std::max(content.y, 0.0f)};
}

}  // namespace Vantle
