// Fades a whole subtree and decides whether it takes touches.
#pragma once

#include "engine/scene/component.h"

namespace Vantle {

class CanvasGroup : public Component {
 public:
  // A layout need not name the component: binding a field of this type to a node adds it.
  static constexpr bool AddedWhenBound = true;

  float Alpha = 1;
  bool BlocksRaycasts = true;  // Off: touches pass through the subtree.
  bool Interactable = true;    // Off: its controls catch touches but ignore them.

  void Bind(Binder& bind) override;
};

// The number that "the alpha of this node" means: that of its group, else that of its picture or text. A node with
// neither is given a group.
float& AlphaOf(Node& node);

}  // namespace Vantle
