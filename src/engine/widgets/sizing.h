// Small helpers for widgets that size themselves and their inner nodes.
#pragma once

#include "engine/draw/insets.h"
#include "engine/scene/node.h"

namespace Vantle {

// Whether a layout gave the node a size along that axis, or made it stretch.
inline bool HasOwnWidth(const Node& node) { return node.SizeDelta.x != 0 || node.AnchorMin.x != node.AnchorMax.x; }
inline bool HasOwnHeight(const Node& node) { return node.SizeDelta.y != 0 || node.AnchorMin.y != node.AnchorMax.y; }

// Makes a node with a central pivot cover its parent, less the insets.
inline void StretchInside(Node& node, const Insets& insets) {
  node.AnchorMin = {0, 0};
  node.AnchorMax = {1, 1};
  node.SizeDelta = {-insets.Horizontal(), -insets.Vertical()};
  node.AnchoredPosition = Vec2{insets.Left - insets.Right, insets.Bottom - insets.Top} / 2;
}

// A point of the screen in the node's own space; the origin when the node has collapsed.
inline Vec2 ToLocalPoint(const Node& node, Vec2 screenPoint) {
  const auto toLocal = node.WorldTransform().Inverse();
  return toLocal ? toLocal->Apply(screenPoint) : Vec2{};
}

}  // namespace Vantle
