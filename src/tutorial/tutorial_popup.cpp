/*
 * Puts a text and an optional handler into the shared popup and shows it; the button hides it and
 * runs the handler.
 */
#include "tutorial/tutorial_popup.h"

#include "engine/layout/binder.h"
#include "engine/widgets/label.h"

namespace Vantle {

VANTLE_COMPONENT(TutorialPopup)

void TutorialPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(message);
  BIND_ACTIONS(OnYesButtonClick);
}

void TutorialPopup::Open(const std::string& message, Handler<void()> yes) {
  const auto popup = NotNull(GetInstance(), "the tutorial popup");
  if (yes) popup->OnYesButtonClickHandler = std::move(yes);
  popup->SetMessageText(message);
  popup->Show();
}

void TutorialPopup::SetMessageText(const std::string& value) { message->Text = value; }

void TutorialPopup::OnYesButtonClick() {
  OnEnter1();
  // Hidden before the handler runs, so that a handler which opens the popup again leaves it
  // visible.
  Hide();
  OnYesButtonClickHandler.CallOnce();
}

}  // namespace Vantle
