/*
 * Keeps each button's new mark in step with a stored flag, and lays a group's buttons out over
 * placeholder nodes.
 */
#include "ui/footer/footer_buttons.h"

#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(FooterGachaButton)
VANTLE_COMPONENT(FooterHeroButton)
VANTLE_COMPONENT(FooterItemButton)
VANTLE_COMPONENT(FooterMandateButton)
VANTLE_COMPONENT(FooterMemberButton)
VANTLE_COMPONENT(FooterMenuButton)
VANTLE_COMPONENT(FooterMissionButton)
VANTLE_COMPONENT(FooterPresentBoxButton)
VANTLE_COMPONENT(FooterReturnButton)
VANTLE_COMPONENT(FooterTeamButton)
VANTLE_COMPONENT(FotterHomeButton)
VANTLE_COMPONENT(FooterButtonGroup)

void FooterMenuButtonBase::Bind(Binder& bind) {
  ImageButton::Bind(bind);
  BIND_OPTIONAL(newLabel);
}

void FooterMenuButtonBase::SetNewIcon(bool enable) {
  newIconEnable = enable;
  UpdateIcon();
}

// Does nothing for a button whose layout has no newLabel, since that binding is optional.
void FooterMenuButtonBase::UpdateIcon() {
  if (newLabel) newLabel->SetActive(newIconEnable);
}

void FooterButtonGroup::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_OPTIONAL(positions, buttons);
}

// World positions let a button and its placeholder have different parents. With 5 buttons and 4
// placeholders, the fifth button stays where it is, as does one whose entry or placeholder is
// null.
void FooterButtonGroup::ArrangementButton() {
  for (size_t i = 0; i < positions.size() && i < buttons.size(); ++i) {
    if (positions[i] && buttons[i]) buttons[i]->GetNode()->SetWorldPosition(positions[i]->WorldPosition());
  }
}

}  // namespace Vantle
