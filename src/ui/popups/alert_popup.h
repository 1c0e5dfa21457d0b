// Notices with one button. Opening one without a callback keeps the callback that was stored before.
#pragma once

#include <string>

#include "ui/framework/popup_base.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

class AlertPopup : public PopupBase<AlertPopup> {
 public:
  // Set it before Open when the callback opens the alert again; the button clears it.
  bool IsCallbackAfterClose = false;

  static void Open(const std::string& message, Handler<void()> yes = {});
  static void OpenWithCloseButton(const std::string& message, Handler<void()> yes = {});

  void Bind(Binder& bind) override;
  void OnYesButtonClick();

 private:
  void Present(const ButtonFace& face, const std::string& text, Handler<void()> yes);

  Ref<Label> message;
  Ref<ImageButton> imageButton;
  ButtonFace closeButtonSprite;
  ButtonFace yesButtonSprite;
  Handler<void()> OnYesButtonClickHandler;
};

// Tells that a text holds a forbidden word.
class NGWordPopup : public PopupBase<NGWordPopup> {
 public:
  static void Open(const std::string& message, Handler<void()> yes = {});

  void Bind(Binder& bind) override;
  void OnCloseButtonClick();

 private:
  Ref<Label> message;
  Handler<void()> OnYesButtonClickHandler;
};

}  // namespace Vantle
