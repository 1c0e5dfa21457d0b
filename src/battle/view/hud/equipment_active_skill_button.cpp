/*
 * Shows a ratio by shifting two nodes in opposite directions, and enables the button from the same
 * number.
 */
#include "battle/view/hud/equipment_active_skill_button.h"

#include "engine/layout/binder.h"

namespace Vantle {
namespace {

constexpr float StraightGaugeTime = 0.2f;

}  // namespace

VANTLE_COMPONENT(EquipmentActiveSkillButton)

void EquipmentActiveSkillButton::Bind(Binder& bind) {
  ImageButton::Bind(bind);
  BIND_FIELDS(mask, gauge);
}

void EquipmentActiveSkillButton::SetValue(float newValue, bool animation) {
  if (newValue == value) return;
  value = newValue;
  // At 0.25 the offset is 0.75 * 129 = 96.75; at 1 it is 0.
  const float offset = (1 - value) * GaugeWidth;
  Slide(mask, -offset, animation);
  Slide(gauge, offset, animation);
  SetDisabled(!IsMax());
}

void EquipmentActiveSkillButton::Slide(const Ref<Node>& node, float x, bool animation) {
  // A slide still running would go on pulling the node to its old target.
  Animate(node).KillAll();
  if (animation) {
    Animate(node).MoveAnchored({x, 0}, StraightGaugeTime);
  } else {
    node->AnchoredPosition = {x, 0};
  }
}

}  // namespace Vantle
