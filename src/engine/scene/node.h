// One object of the scene tree: a named rectangle with a transform, children and components.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/math/affine.h"

namespace Vantle {

class Component;

// What stays the same when a node gets another parent.
enum class Keep { Local, World };

// The tree owns its nodes; everyone else holds a Ref. A node's own space has its origin at the pivot.
class Node final : public Tracked {
 public:
  // An empty node of size zero, last among the children of `parent` (of the stage when there is none).
  static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);
  ~Node();

  std::string Name;

  // Place and size. Anchors and pivot are fractions of a rectangle, from its bottom left corner.
  Vec2 AnchorMin{0.5f, 0.5f};
  Vec2 AnchorMax{0.5f, 0.5f};
  Vec2 Pivot{0.5f, 0.5f};
  Vec2 AnchoredPosition;  // Of the pivot, from the anchors.
  Vec2 SizeDelta;         // The size beyond the span of the anchors: the size itself unless the node stretches.
  float Z = 0;
  Vec3 Scale{1, 1, 1};
  Vec3 EulerAngles;  // Degrees. Only z turns the picture (anticlockwise); a model reads its facing from y.

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  void SetLocalX(float x);
  void SetLocalY(float y);
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 position);
  Vec2 Size() const;
  void SetSize(Vec2 size);
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetWidth(float width);
  void SetHeight(float height);
  Rect LocalRect() const;
  Rect WorldRect() const;
  Affine LocalTransform() const;
  Affine WorldTransform() const;

  // Draw order: by layer, then by order, then by place in the tree. Descendants inherit what they do not set, but
  // setting a layer starts its order at 0. The layers are declared by the layouts; an unknown name throws.
  std::optional<int> SortingLayer;
  std::optional<int> SortingOrder;
  void SetSortingLayer(std::string_view name);

  // The node's own flag, and whether all its ancestors are active too.
  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);
  // A resting node keeps its own flag and its place in a layout, but it and its subtree are neither drawn, touched nor
  // updated, as if inactive: a list rests the rows that lie far from what it shows.
  bool IsResting() const { return resting; }
  void SetResting(bool value);

  // The tree. A scene's root has the stage's root as its parent.
  Ref<Node> Parent() const { return parent; }
  void SetParent(const Ref<Node>& newParent, Keep keep = Keep::Local);
  bool IsWithin(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<Node> Child(int index) const;
  std::vector<Ref<Node>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // Clamped.
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The nearest descendant of that name, inactive ones included; "Window/Title" looks for one name after the other.
  Ref<Node> Find(std::string_view path) const;
  std::string Path() const;

  // Components, in the order of their adding. Searches include inactive nodes and start with the node itself.
  template <class T>
  Ref<T> AddComponent();
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInParent() const;
  template <class T>
  Ref<T> GetComponentInChildren() const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren() const;

  // A copy of the subtree named "<name>(Clone)", last under `newParent`. It takes every bound field of the components;
  // references and actions that point into the subtree point into the copy.
  Ref<Node> Clone(const Ref<Node>& newParent) const;

  // At the end of the frame, with the children that it has by then.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  // References fail from here on, but the memory lasts until the frame ends, so a component may destroy itself.
  void DestroyNow();
  bool IsDoomed() const { return doomed; }

  // For walks that change nothing, such as drawing: no copy is made.
  const std::vector<std::unique_ptr<Node>>& ChildNodes() const { return children; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  // The children whose own flag is on, in order; listed again only after a child comes, goes, moves or is toggled.
  const std::vector<Node*>& ActiveChildNodes() const;
  // Counts the times that a child came, went, moved, was toggled or doomed: what a row or column follows. Resting
  // leaves a child's place in the layout, so it is not counted.
  uint64_t ChildChanges() const { return childChanges; }

 private:
  friend class Lifecycle;

  Node();
  Rect ParentRect() const;
  void ChildrenChanged() {
    activeChildrenListed = false;
    ++childChanges;
  }
  Vec2 AnchorPoint() const;
  Component& Attach(std::unique_ptr<Component> (*create)());
  template <class T>
  T* FindComponent() const;
  template <class T>
  void CollectComponents(std::vector<Ref<T>>& found, bool firstOnly) const;

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  mutable std::vector<Node*> activeChildren;
  mutable bool activeChildrenListed = false;
  uint64_t childChanges = 0;
  bool active = true;
  bool resting = false;
  bool activeInHierarchy = false;
  bool onStage = false;  // False in a template and in a tree that is still being built: no hook runs there.
  bool doomed = false;
  bool destroyed = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

template <class T>
Ref<T> Node::AddComponent() {
  return static_cast<T*>(&Attach(&MakeComponent<T>));
}

template <class T>
T* Node::FindComponent() const {
  for (const auto& component : components) {
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
Ref<T> Node::GetComponent() const {
  return FindComponent<T>();
}

template <class T>
Ref<T> Node::GetComponentInParent() const {
  for (const Node* node = this; node != nullptr; node = node->parent) {
    if (T* match = node->FindComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
void Node::CollectComponents(std::vector<Ref<T>>& found, bool firstOnly) const {
  for (const auto& component : components) {
    if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
  }
  for (const auto& child : children) {
    if (firstOnly && !found.empty()) return;
    child->CollectComponents(found, firstOnly);
  }
}

template <class T>
Ref<T> Node::GetComponentInChildren() const {
  std::vector<Ref<T>> found;
  CollectComponents(found, true);
  return found.empty() ? Ref<T>() : found.front();
}

template <class T>
std::vector<Ref<T>> Node::GetComponentsInChildren() const {
  std::vector<Ref<T>> found;
  CollectComponents(found, false);
  return found;
}

}  // namespace Vantle
