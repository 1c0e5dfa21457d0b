/*
 * Shows one-button notices through shared popup instances. Each Open stores the callback and the
 * text before showing the popup, and the button uses the callback up. The two popups differ in
 * order: NGWordPopup hides before it calls back, while AlertPopup does so only when
 * IsCallbackAfterClose is set.
 */
#include "ui/popups/alert_popup.h"

#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(AlertPopup)
VANTLE_COMPONENT(NGWordPopup)

void AlertPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(message, imageButton, closeButtonSprite, yesButtonSprite);
  BIND_ACTIONS(OnYesButtonClick);
}

void AlertPopup::Open(const std::string& message, Handler<void()> yes) {
  const auto popup = GetInstance();
  popup->Present(popup->yesButtonSprite, message, std::move(yes));
}

void AlertPopup::OpenWithCloseButton(const std::string& message, Handler<void()> yes) {
  const auto popup = GetInstance();
  popup->Present(popup->closeButtonSprite, message, std::move(yes));
}

void AlertPopup::Present(const ButtonFace& face, const std::string& text, Handler<void()> yes) {
  if (yes) OnYesButtonClickHandler = std::move(yes);
  imageButton->SetFace(face);
  message->Text = text;
  Show();
}

void AlertPopup::OnYesButtonClick() {
  OnEnter1();
  // The flag is cleared before the callback runs, so a callback that opens the alert again can set
  // it anew.
  if (std::exchange(IsCallbackAfterClose, false)) {
    Hide({this, [this] { OnYesButtonClickHandler.CallOnce(); }});
  } else {
    OnYesButtonClickHandler.CallOnce();
    // Comes after the callback, so it would also close an alert which that callback had just
    // opened.
    Hide({});
  }
}

void NGWordPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(message);
  BIND_ACTIONS(OnCloseButtonClick);
}

void NGWordPopup::Open(const std::string& message, Handler<void()> yes) {
  const auto popup = GetInstance();
  if (yes) popup->OnYesButtonClickHandler = std::move(yes);
  popup->message->Text = message;
  popup->Show();
}

void NGWordPopup::OnCloseButtonClick() {
  Hide({});
  OnYesButtonClickHandler.CallOnce();
}

}  // namespace Vantle
