// Reports an error, with up to two ways out. A single button is the left one. A second failure that comes while one is
// being shown waits for it to be answered, so that neither loses its way on.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "ui/framework/popup_base.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

class ErrorPopup : public PopupBase<ErrorPopup> {
 public:
  enum class ButtonType : int { None = 0, Title = 1, TitleAndRetry = 2, ShopAndCancel = 3, Retry = 4 };
  enum class ImageType : int { None = 0, Title = 1, Retry = 2, Shop = 3, Cancel = 4, Store = 5 };

  // The result code is not shown. A callback that is not given keeps the one stored before. While the popup is open,
  // the opening waits for the open one to be answered.
  static void Open(ButtonType type, int resultCode, const std::string& message, Handler<void()> left = {},
                   Handler<void()> right = {});
  // Forgets the failures that wait, as the way back to the title sets up everything that they would have led on.
  static void DropWaiting();
  size_t WaitingCount() const { return waiting.size(); }

  void Bind(Binder& bind) override;
  void SetButton(ButtonType type);
  void OnLeftButtonClick() { Answer(OnLeftButtonClickHandler); }
  void OnRightButtonClick() { Answer(OnRightButtonClickHandler); }

 private:
  struct Opening {
    ButtonType type;
    std::string message;
    Handler<void()> left;
    Handler<void()> right;
  };

  void ShowButtons(ImageType left, ImageType right);
  void Answer(Handler<void()>& callback);
  void Present(Opening opening);

  std::array<ButtonFace, 6> sprites;  // By ImageType.
  Ref<Label> message;
  std::array<Ref<ImageButton>, 2> buttons;
  Handler<void()> OnLeftButtonClickHandler;
  Handler<void()> OnRightButtonClickHandler;
  std::deque<Opening> waiting;
};

}  // namespace Vantle
