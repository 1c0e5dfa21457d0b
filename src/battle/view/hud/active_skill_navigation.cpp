/*
 * Moves the arrow onto the footer button that owns the given skill index and turns it in the
 * direction of the flick.
 */
#include "battle/view/hud/active_skill_navigation.h"

#include "battle/view/hud/in_game_footer.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(ActiveSkillNavigation)

void ActiveSkillNavigation::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(eContent, eArrow);
  BIND_PEERS(eFooter);
}

void ActiveSkillNavigation::Show(int index) {
  // Index 3 gives slot 1, the second member. Indexes 0 and 1 give a negative slot, and both mean
  // the player's button, so only the arrow's angle tells them apart.
  const int slot = index - InGameFooter::FirstMemberSkillIndex;
  const auto button =
      slot < 0 ? eFooter->GetPlayerButton()->GetNode() : eFooter->GetMemberButtonByIndex(slot)->GetNode();
  GetNode()->SetWorldPosition(button->WorldPosition());
  eArrow->EulerAngles = {0, 0, index == InGameFooter::EquipmentSkillIndex ? 180.0f : 0.0f};
  eContent->SetActive(true);
}

}  // namespace Vantle
