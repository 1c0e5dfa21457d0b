#include "ui/popups/error_popup.h"

#include "engine/layout/binder.h"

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
  if (left) popup->OnLeftButtonClickHandler = std::move(left);
  if (right) popup->OnRightButtonClickHandler = std::move(right);
  popup->SetButton(type);
  popup->message->Text = message;
  popup->Show();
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

void ErrorPopup::Answer(Handler<void()>& callback) {
  OnEnter2();
  Hide({});
  callback.CallOnce();
}

}  // namespace Vantle
