#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace Vantle {

// Depth-first searches through a node and its descendants. An inactive node hides its whole subtree unless
// `includeInactive` is set.
struct SceneObjectExtensions {
  // The first of exactly this name, or none.
  static Ref<Node> FindChildRecursive(const Ref<Node>& root, std::string_view name, bool includeInactive = false);
  // All whose name contains this text.
  static std::vector<Ref<Node>> FindChildlenRecursive(const Ref<Node>& root, std::string_view name,
                                                      bool includeInactive = false);
  static std::vector<Ref<Node>> FindChildRecursiveAll(const Ref<Node>& root, bool includeInactive = false);
};

struct ModelObjectUtility {
  // Sets a node's sorting layer. Descendants without one of their own follow it; with `needSetChildrens` all do.
  static void SetLayer(const Ref<Node>& obj, int layerNo, bool needSetChildrens);
};

struct DebugUtil {
  // Called on every effect as it is created: the place to swap its look while debugging.
  static void SetShader(const Ref<Node>& /*obj*/) {}
};

}  // namespace Vantle
