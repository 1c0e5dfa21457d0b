/*
 * Exposes the group's fields to layouts and picks the number that fades a node.
 */
#include "engine/scene/canvas_group.h"

#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(CanvasGroup)

void CanvasGroup::Bind(Binder& bind) {
  bind.Field("alpha", Alpha);
  bind.Field("blocksRaycasts", BlocksRaycasts);
  bind.Field("interactable", Interactable);
}

float& AlphaOf(Node& node) {
  // The group comes first, so a node with both a group and a color fades through its group.
  if (const auto group = node.GetComponent<CanvasGroup>()) return group->Alpha;
  if (auto* color = FindBoundValue<Color>(node, "color")) return color->a;
  return node.AddComponent<CanvasGroup>()->Alpha;
}

}  // namespace Vantle
