/*
 * Searches a node tree by first collecting the subtree into a list, parents before children, and
 * then filtering that list by name. The root takes part in every search, so it can itself be the
 * match. The layer setter walks the same list to clear layers.
 */
#include "core/scene/scene_object_extensions.h"

#include "base/text.h"
#include "engine/scene/component.h"

namespace Vantle {
namespace {

void CollectSubtree(Node& node, bool includeInactive, std::vector<Ref<Node>>& found) {
  // An inactive root therefore gives an empty list, not just a list without its children.
  if (!includeInactive && !node.IsActive()) return;
  found.emplace_back(&node);
  for (const auto& child : node.ChildNodes()) CollectSubtree(*child, includeInactive, found);
}

}  // namespace

Ref<Node> SceneObjectExtensions::FindChildRecursive(const Ref<Node>& root, std::string_view name,
                                                    bool includeInactive) {
  for (const auto& node : FindChildRecursiveAll(root, includeInactive)) {
    if (node->Name == name) return node;
  }
  return nullptr;
}

std::vector<Ref<Node>> SceneObjectExtensions::FindChildlenRecursive(const Ref<Node>& root, std::string_view name,
                                                                    bool includeInactive) {
  auto found = FindChildRecursiveAll(root, includeInactive);
  std::erase_if(found, [name](const Ref<Node>& node) { return !Contains(node->Name, name); });
  return found;
}

std::vector<Ref<Node>> SceneObjectExtensions::FindChildRecursiveAll(const Ref<Node>& root, bool includeInactive) {
  std::vector<Ref<Node>> found;
  CollectSubtree(*root, includeInactive, found);
  return found;
}

void ModelObjectUtility::SetLayer(const Ref<Node>& obj, int layerNo, bool needSetChildrens) {
  if (!obj) return;
  if (needSetChildrens) {
    // Descendants inherit the layer: giving it to each would restart their draw order.
    for (const auto& node : SceneObjectExtensions::FindChildRecursiveAll(obj, true)) node->SortingLayer.reset();
  }
  // This must follow the loop: the collected nodes include `obj` itself, whose layer the loop has
  // just cleared.
  obj->SortingLayer = layerNo;
}

}  // namespace Vantle
