// The tutorial's one-button notice. Its button runs the handler once.
#pragma once

#include <string>

#include "ui/framework/popup_base.h"

namespace Vantle {

class Label;

class TutorialPopup : public PopupBase<TutorialPopup> {
 public:
  // Without a handler it keeps the one that has not run yet.
  static void Open(const std::string& message, Handler<void()> yes = {});

  void Bind(Binder& bind) override;
  void SetMessageText(const std::string& value);
  void OnYesButtonClick();

 private:
  Ref<Label> message;
  Handler<void()> OnYesButtonClickHandler;
};

}  // namespace Vantle
