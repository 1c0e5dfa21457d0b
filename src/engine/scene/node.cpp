/*
 * Implements the tree of nodes and its geometry. A node stores anchors, pivot, offset and size
 * delta; positions, sizes and transforms are worked out from these and the chain of parents at
 * each call. The setters solve the same formulas backwards for the stored fields. Changes to the
 * tree tell the parent that its children changed, and activity, creation, copying and destruction
 * go through Lifecycle, which runs the hooks.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/layout/layouts.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/stage.h"

namespace Vantle {
namespace {

// Searches level by level, so a child wins over a grandchild of the same name. The top node itself
// is not a candidate. The loop goes by index because the queue grows while it is read.
const Node* NearestNamed(const Node& top, std::string_view name) {
  std::vector<const Node*> queue{&top};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->ChildNodes()) {
      if (child->Name == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

}  // namespace

Node::Node() = default;
Node::~Node() = default;

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
  return Lifecycle::Adopt(Lifecycle::ParentOrStage(parent), Lifecycle::NewNode(std::move(name)));
}

Rect Node::ParentRect() const {
  // Without a parent the screen stands in, centred on the origin.
  return parent ? parent->LocalRect() : Rect::FromCorners(ScreenSize * -0.5f, ScreenSize * 0.5f);
}

// Measured from the parent's pivot, so that it is exactly zero when anchor and pivot agree.
Vec2 Node::AnchorPoint() const {
  // With anchors (0, 0) and (1, 0) and both pivots at 0.5, the fraction is (0, -0.5); in a parent
  // of 200 by 100 that gives (0, -50). A zero fraction also saves measuring the parent.
  const Vec2 fraction = AnchorMin + (AnchorMax - AnchorMin) * Pivot - (parent ? parent->Pivot : Vec2{0.5f, 0.5f});
  return fraction == Vec2{} ? Vec2{} : ParentRect().Size() * fraction;
}

Vec3 Node::LocalPosition() const { return {AnchorPoint() + AnchoredPosition, Z}; }

void Node::SetLocalPosition(Vec3 position) {
  AnchoredPosition = position.XY() - AnchorPoint();
  Z = position.z;
}

void Node::SetLocalX(float x) { AnchoredPosition.x = x - AnchorPoint().x; }
void Node::SetLocalY(float y) { AnchoredPosition.y = y - AnchorPoint().y; }

Vec3 Node::WorldPosition() const {
  Vec3 position = LocalPosition();
  for (const Node* outer = parent; outer != nullptr; outer = outer->parent) {
    // Each ancestor turns and scales x and y, but z is only added up.
    position = {outer->LocalTransform().Apply(position.XY()), position.z + outer->Z};
  }
  return position;
}

void Node::SetWorldPosition(Vec3 position) {
  if (!parent) return SetLocalPosition(position);
  // Under a parent of no extent every local place is the same world place.
  const auto toParent = parent->WorldTransform().Inverse();
  if (toParent) SetLocalPosition({toParent->Apply(position.XY()), position.z - parent->WorldPosition().z});
}

Vec2 Node::Size() const {
  // Anchors at 0.25 and 0.75 in a parent 400 wide span 200; a delta of -20 makes the width 180.
  // With equal anchors the delta is the size, and the parent is not measured.
  return AnchorMin == AnchorMax ? SizeDelta : ParentRect().Size() * (AnchorMax - AnchorMin) + SizeDelta;
}

void Node::SetSize(Vec2 size) { SizeDelta = size - ParentRect().Size() * (AnchorMax - AnchorMin); }
void Node::SetWidth(float width) { SizeDelta.x = width - ParentRect().width * (AnchorMax.x - AnchorMin.x); }
void Node::SetHeight(float height) { SizeDelta.y = height - ParentRect().height * (AnchorMax.y - AnchorMin.y); }

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-size.x * Pivot.x, -size.y * Pivot.y, size.x, size.y};
}

Rect Node::WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
Affine Node::LocalTransform() const { return Affine::From(LocalPosition().XY(), EulerAngles.z, Scale.XY()); }
Affine Node::WorldTransform() const { return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform(); }

void Node::SetSortingLayer(std::string_view name) { SortingLayer = Layouts::SortingLayerRank(name); }

void Node::SetActive(bool value) {
  if (std::exchange(active, value) == value) return;
  if (parent) parent->ChildrenChanged();
  Lifecycle::RefreshActivity(*this);
}

void Node::SetResting(bool value) {
  if (std::exchange(resting, value) == value) return;
  // The list of active children depends on this flag too and must be rebuilt.
  if (parent) parent->activeChildrenListed = false;
  Lifecycle::RefreshActivity(*this);
}

const std::vector<Node*>& Node::ActiveChildNodes() const {
  // The reference leads to the cached list itself, which a later call may refill, so do not hold
  // it across changes to the children.
  if (activeChildrenListed) return activeChildren;
  activeChildren.clear();
  for (const auto& child : children) {
    // Looks at the child's own flags only: children of an inactive node are listed as well.
    if (child->active && !child->resting) activeChildren.push_back(child.get());
  }
  activeChildrenListed = true;
  return activeChildren;
}

void Node::SetParent(const Ref<Node>& newParent, Keep keep) {
  Node& target = Lifecycle::ParentOrStage(newParent);
  Require(parent != nullptr && !destroyed, "a root or a destroyed node cannot be moved");
  Require(!target.IsWithin(*this), "a node cannot be moved into itself");
  Require(target.onStage == onStage, "a node cannot be moved into or out of a template");
  // Also needed for the move below: pushing into the same vector would invalidate the iterator to
  // this node's place.
  if (&target == parent) return;

  // Measured before the move, since all three depend on the current parent.
  const Affine world = WorldTransform();
  const Vec3 worldPosition = WorldPosition();
  const Vec2 size = Size();
  const auto place = parent->children.begin() + SiblingIndex();
  target.children.push_back(std::move(*place));
  parent->children.erase(place);
  parent->ChildrenChanged();
  target.ChildrenChanged();
  const Node* oldParent = std::exchange(parent, &target);

  if (keep == Keep::World) {
    // Keeps the sum of angles along the chain: 10 degrees under a parent at 30 become 25 under one
    // at 15. Ancestors common to both chains cancel out.
    for (const Node* outer = oldParent; outer != nullptr; outer = outer->parent) EulerAngles += outer->EulerAngles;
    for (const Node* outer = parent; outer != nullptr; outer = outer->parent) EulerAngles -= outer->EulerAngles;
    // The old world axes are seen from the new parent with this node's scale taken as 1, which
    // uses the angle just set. Without rotation, scale 1 under a parent of scale 2 becomes 0.5
    // under one of scale 4. If there is no inverse, the scale stays.
    if (const auto toUnscaled = (parent->WorldTransform() * Affine::From({}, EulerAngles.z, {1, 1})).Inverse()) {
      Scale.x = toUnscaled->ApplyToOffset(world.xAxis).x;
      Scale.y = toUnscaled->ApplyToOffset(world.yAxis).y;
    }
    SetSize(size);
    SetWorldPosition(worldPosition);
  }
  // The new parent may differ in activity, whichever way the place was kept.
  Lifecycle::RefreshActivity(*this);
}

bool Node::IsWithin(const Node& ancestor) const {
  // Starts at the node itself, so a node counts as within itself; SetParent relies on this to
  // refuse a node as its own parent.
  const Node* node = this;
  while (node != nullptr && node != &ancestor) node = node->parent;
  return node != nullptr;
}

Ref<Node> Node::Child(int index) const {
  Require(index >= 0 && index < ChildCount(), "child index out of range");
  return children[static_cast<size_t>(index)].get();
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> result;
  result.reserve(children.size());
  for (const auto& child : children) result.emplace_back(child.get());
  return result;
}

// From the back: a node just added, such as the newest row of a long list, is found at once.
int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  const auto place =
      std::find_if(siblings.rbegin(), siblings.rend(), [&](const auto& node) { return node.get() == this; });
  return static_cast<int>(siblings.rend() - place) - 1;
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  parent->ChildrenChanged();
  const auto from = parent->children.begin() + SiblingIndex();
  const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  // Moving A to 2 in A B C D rotates the first three into B C A D; moving D to 1 rotates the last
  // three into A D B C. Equal places leave the order alone.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Node::SetAsLastSibling() {
  // One past the end, which SetSiblingIndex clamps to the last place.
  if (parent) SetSiblingIndex(parent->ChildCount());
}

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const Node* found = NearestNamed(*this, path.substr(0, slash));
  // Each further name is sought at any depth below the node just found. If it is missing there,
  // other nodes with the first name are not tried.
  if (found && slash != std::string_view::npos) return found->Find(path.substr(slash + 1));
  return const_cast<Node*>(found);
}

std::string Node::Path() const { return parent && parent != &Stage::Root() ? parent->Path() + "/" + Name : Name; }

Component& Node::Attach(std::unique_ptr<Component> (*create)()) { return Lifecycle::Attach(*this, create); }

Ref<Node> Node::Clone(const Ref<Node>& newParent) const {
  auto copy = Lifecycle::Copy(*this);
  // Renamed before Adopt, so the hooks that run there already see the new name.
  copy->Name += "(Clone)";
  return Lifecycle::Adopt(Lifecycle::ParentOrStage(newParent), std::move(copy));
}

void Node::Destroy() { Lifecycle::Doom(*this); }
void Node::DestroyNow() { Lifecycle::Destroy(*this); }

void Node::DestroyAfter(float seconds) {
  // The number drives nothing; the tween serves only as a timer.
  Tweener(this).Number(0, 1, seconds, {}).OnComplete([this] { Destroy(); });
}

void Node::DestroyChildren() {
  // Destroy merely queues the child, so the list does not change during the loop, as it would with
  // DestroyNow.
  for (const auto& child : children) child->Destroy();
}

}  // namespace Vantle
