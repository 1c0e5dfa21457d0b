/*
 * Keeps the outline's color, width and visibility, and writes them to the node's Model through
 * Apply after each change.
 */
#include "core/anim/ouline_avg_normal.h"

#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(Ouline_AvgNormal)

void Ouline_AvgNormal::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_OPTIONAL(outlineColor, outlineWidth);
}

void Ouline_AvgNormal::SetOutlineColor(Color color) {
  outlineColor = color;
  Apply();
}

void Ouline_AvgNormal::SetOutlineWidth(float width) {
  outlineWidth = width;
  Apply();
}

void Ouline_AvgNormal::SetShown(bool value) {
  isShown = value;
  Apply();
}

void Ouline_AvgNormal::Apply() {
  if (!outlineObj) outlineObj = GetComponent<Model>();
  // A node without a Model gets one here, so the pointer can be used below.
  if (!outlineObj) outlineObj = GetNode()->AddComponent<Model>();
  outlineObj->OutlineColor = outlineColor;
  // Hiding writes 0 but keeps outlineWidth, so showing brings the old width back.
  outlineObj->OutlineWidth = isShown ? outlineWidth : 0;
}

void Ouline_AvgNormal::OnDestroy() {
  // The Model can outlive this component and would otherwise keep the outline.
  if (outlineObj) outlineObj->OutlineWidth = 0;
}

}  // namespace Vantle
