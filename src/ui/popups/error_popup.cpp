#include "ui/popups/error_popup.h"

#include "engine/layout/binder.h"
#include "ui/popups/confirm_popup.h"

namespace Vantle {

VANTLE_COMPONENT(ErrorPopup)

void ErrorPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(sprites, message, buttons);
  BIND_ACTIONS(OnLeftButtonClick, OnRightButtonClick);
}

void ErrorPopup::Open(ButtonType type, int /*resultCode*/, const std::string& message, Handler<void()> left,
                      Handler<void()> right) {
  const auto popup = GetInstance();
  Opening opening{type, message, std::move(left), std::move(right)};
  if (popup->IsOpen()) return popup->waiting.push_back(std::move(opening));
  popup->Present(std::move(opening));
}

void ErrorPopup::DropWaiting() {
  if (const auto popup = GetInstance()) popup->waiting.clear();
}

void ErrorPopup::Present(Opening opening) {
  if (opening.left) OnLeftButtonClickHandler = std::move(opening.left);
  if (opening.right) OnRightButtonClickHandler = std::move(opening.right);
  SetButton(opening.type);
  message->Text = opening.message;
  Show();
}

void ErrorPopup::SetButton(ButtonType type) {
  switch (type) {
    case ButtonType::Title: return ShowButtons(ImageType::Title, ImageType::None);
    case ButtonType::TitleAndRetry: return ShowButtons(ImageType::Title, ImageType::Retry);
    case ButtonType::ShopAndCancel: return ShowButtons(ImageType::Shop, ImageType::Cancel);
    case ButtonType::Retry: return ShowButtons(ImageType::Retry, ImageType::None);
    default: return ShowButtons(ImageType::None, ImageType::None);
  }
}

void ErrorPopup::ShowButtons(ImageType left, ImageType right) {
  for (const auto& [button, face] : {std::pair(buttons[0], left), std::pair(buttons[1], right)}) {
    button->SetActive(face != ImageType::None);
    if (face != ImageType::None) button->SetFace(sprites[static_cast<size_t>(face)]);
  }
}

// A failure that waited comes next, unless the answer opened this popup again or asks a question first: the title's
// question either leads to the title, which drops it, or back to this popup. A question that was open already, a
// page's own, holds nothing back.
void ErrorPopup::Answer(Handler<void()>& callback) {
  const auto question = ConfirmPopup::GetInstance();
  const bool wasAsking = question && question->IsOpen();
  OnEnter2();
  Hide({});
  callback.CallOnce();
  if (IsOpen() || waiting.empty()) return;
  if (!wasAsking && question && question->IsOpen()) return;
  // Its own callbacks only: those that the answered failure left stored are no way on for this one.
  OnLeftButtonClickHandler.Clear();
  OnRightButtonClickHandler.Clear();
  Opening next = std::move(waiting.front());
  waiting.pop_front();
  Present(std::move(next));
}

}  // namespace Vantle
