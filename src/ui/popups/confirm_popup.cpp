/*
 * Fills the popups that ask a question and stores what each answer should run. The static Open
 * methods work on one shared instance per popup, so a second Open replaces the text of the first.
 * Answers to ConfirmPopup and GenericPopup go through their common base, while UseKeyPopup handles
 * its own two buttons.
 */
#include "ui/popups/confirm_popup.h"

#include "base/format.h"
#include "core/texts/messages.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(ConfirmPopup)
VANTLE_COMPONENT(GenericPopup)
VANTLE_COMPONENT(UseKeyPopup)

void ConfirmPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(message, ButtonImageYes, ButtonImageNo, YesImageDefault, NoImageDefault, YesImageAgree, NoImageAgree);
  BIND_ACTIONS(OnYesButtonClick, OnNoButtonClick);
}

void ConfirmPopup::Open(const std::string& message, Handler<void()> yes, Handler<void()> no) {
  const auto popup = GetInstance();
  // Missing callbacks are filled in from the stored ones here, because the overload called next
  // replaces both.
  Open(ButtonType::Default, message, yes ? yes : popup->OnYesButtonClickHandler,
       no ? no : popup->OnNoButtonClickHandler);
}

void ConfirmPopup::Open(ButtonType buttonType, const std::string& message, Handler<void()> yes, Handler<void()> no) {
  const auto popup = GetInstance();
  // Stored even when empty, so a question opened with a button type never runs an earlier
  // question's callback.
  popup->OnYesButtonClickHandler = std::move(yes);
  popup->OnNoButtonClickHandler = std::move(no);
  popup->SetupButtonImage(buttonType);
  popup->message->Text = message;
  popup->Show();
}

void ConfirmPopup::SetupButtonImage(ButtonType buttonType) {
  if (buttonType == ButtonType::Default) ShowFaces(YesImageDefault, NoImageDefault);
  if (buttonType == ButtonType::Agree) ShowFaces(YesImageAgree, NoImageAgree);
}

void GenericPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(title, message, ButtonImageYes, ButtonImageNo, YesImage, NoImage, AgreeImage, DisAgreeImage);
  BIND_ACTIONS(OnClickYesButton, OnClickNoButton);
}

void GenericPopup::Open(ButtonType buttonType, const std::string& title, const std::string& message,
                        Handler<void()> yes, Handler<void()> no) {
  const auto popup = GetInstance();
  // Both are replaced, given or not, unlike in UseKeyPopup.
  popup->OnYesButtonClickHandler = std::move(yes);
  popup->OnNoButtonClickHandler = std::move(no);
  if (buttonType == ButtonType::Default) popup->ShowFaces(popup->YesImage, popup->NoImage);
  if (buttonType == ButtonType::Agree) popup->ShowFaces(popup->AgreeImage, popup->DisAgreeImage);
  popup->title->Text = title;
  popup->message->Text = message;
  popup->Show();
}

void UseKeyPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(message, useKeyCount);
  BIND_ACTIONS(OnYesButtonClick, OnCloseButtonClick);
}

void UseKeyPopup::Open(const std::string& message, int useKeyCount, Handler<void()> yes) {
  const auto popup = GetInstance();
  // Without a callback, the one from an earlier Open stays if neither button has been pressed
  // since.
  if (yes) popup->OnYesButtonClickHandler = std::move(yes);
  popup->message->Text = message;
  // The count is only shown: yes runs the callback even at 0, so the caller must check it.
  popup->useKeyCount->Text = Format(GameString::UseKeyPossessionFormat, useKeyCount);
  popup->Show();
}

void UseKeyPopup::OnYesButtonClick() {
  // Hidden first, so the callback can open this popup again without this call closing it.
  Hide({});
  OnYesButtonClickHandler.CallOnce();
}

void UseKeyPopup::OnCloseButtonClick() {
  Hide({});
  // Dropped without being run, or a later Open without a callback would bring it back.
  OnYesButtonClickHandler.Clear();
}

}  // namespace Vantle
