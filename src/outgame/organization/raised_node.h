// Lifts a node out of its page into the tutorial's layer, where the tutorial's mask does not cover it, and puts it
// back where it was.
#pragma once

#include "engine/scene/node.h"

namespace Vantle {

struct RaisedNode {
  Ref<Node> node;

  void Raise(const Ref<Node>& layer) {
    if (!node || node->Parent() == layer) return;
    home = node->Parent();
    siblingIndex = node->SiblingIndex();
    node->SetParent(layer, Keep::World);
  }

  void Lower() {
    if (!home) return;
    node->SetParent(home, Keep::World);
    node->SetSiblingIndex(siblingIndex);
    home = {};
  }

 private:
  Ref<Node> home;
  int siblingIndex = 0;
};

}  // namespace Vantle
