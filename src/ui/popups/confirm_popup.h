// Questions that are answered with yes or no.
#pragma once

#include <string>

#include "ui/framework/popup_base.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

// What the popups with two answers share. One tap uses up both callbacks and both flags.
template <class T>
class YesNoPopupBase : public PopupBase<T> {
 public:
  enum class ButtonType : int { Default = 0, Agree = 1 };

  // Set before Open: that button's callback waits until the popup has closed.
  bool IsYesCallbackAfterClose = false;
  bool IsNoCallbackAfterClose = false;

 protected:
  void AnswerYes() {
    this->OnEnter1();
    Answer(IsYesCallbackAfterClose, &YesNoPopupBase::OnYesButtonClickHandler);
  }
  void AnswerNo() {
    this->OnCancel();
    Answer(IsNoCallbackAfterClose, &YesNoPopupBase::OnNoButtonClickHandler);
  }
  void ShowFaces(const ButtonFace& yes, const ButtonFace& no) {
    ButtonImageYes->SetFace(yes);
    ButtonImageNo->SetFace(no);
  }

  Ref<Label> message;
  Ref<ImageButton> ButtonImageYes;
  Ref<ImageButton> ButtonImageNo;
  Handler<void()> OnYesButtonClickHandler;
  Handler<void()> OnNoButtonClickHandler;

 private:
  void Answer(bool afterClose, Handler<void()> YesNoPopupBase::*chosen) {
    IsYesCallbackAfterClose = IsNoCallbackAfterClose = false;
    const auto run = [this, chosen] {
      const Handler<void()> callback = this->*chosen;
      OnYesButtonClickHandler.Clear();
      OnNoButtonClickHandler.Clear();
      callback();
    };
    this->Hide(afterClose ? Handler<void()>(this, run) : Handler<void()>());
    if (!afterClose) run();
  }
};

class ConfirmPopup : public YesNoPopupBase<ConfirmPopup> {
 public:
  // A callback that is not given keeps the one stored before.
  static void Open(const std::string& message, Handler<void()> yes = {}, Handler<void()> no = {});
  static void Open(ButtonType buttonType, const std::string& message, Handler<void()> yes = {},
                   Handler<void()> no = {});

  void Bind(Binder& bind) override;
  void SetupButtonImage(ButtonType buttonType);
  void OnYesButtonClick() { AnswerYes(); }
  void OnNoButtonClick() { AnswerNo(); }

 private:
  ButtonFace YesImageDefault;
  ButtonFace NoImageDefault;
  ButtonFace YesImageAgree;
  ButtonFace NoImageAgree;
};

// A confirmation with a title.
class GenericPopup : public YesNoPopupBase<GenericPopup> {
 public:
  static void Open(ButtonType buttonType, const std::string& title, const std::string& message,
                   Handler<void()> yes = {}, Handler<void()> no = {});

  void Bind(Binder& bind) override;
  void OnClickYesButton() { AnswerYes(); }
  void OnClickNoButton() { AnswerNo(); }

 private:
  Ref<Label> title;
  ButtonFace YesImage;
  ButtonFace NoImage;
  ButtonFace AgreeImage;
  ButtonFace DisAgreeImage;
};

// Asks to spend a key, and shows how many the player holds.
class UseKeyPopup : public PopupBase<UseKeyPopup> {
 public:
  static void Open(const std::string& message, int useKeyCount, Handler<void()> yes = {});

  void Bind(Binder& bind) override;
  void OnYesButtonClick();
  void OnCloseButtonClick();

 private:
  Ref<Label> message;
  Ref<Label> useKeyCount;
  Handler<void()> OnYesButtonClickHandler;
};

}  // namespace Vantle
