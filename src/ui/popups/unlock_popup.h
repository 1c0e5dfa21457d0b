// Announces a function that has just opened to the player, and explains it in pictures or in words.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "ui/framework/payload_renderer.h"
#include "ui/framework/popup_base.h"
#include "ui/popups/image_window.h"

namespace Vantle {

class TextWindow : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const FunctionLockInformation& info);

 private:
  Ref<Label> message;
};

class FunctionLockRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const FunctionLockInformation& info);

 private:
  Ref<ImageWindow> imageWindow;
  Ref<TextWindow> textWindow;
};

class UnlockPopup : public PopupBase<UnlockPopup> {
 public:
  // Does nothing without a record. The close handler gets `id` back.
  static void Open(const std::shared_ptr<const FunctionLockInformation>& info, const std::string& text, int id,
                   Handler<void(int)> closeHandler = {});

  void Bind(Binder& bind) override;
  void OnCloseButtonClick();

 private:
  void Prepare(const FunctionLockInformation& info, const std::string& text);
  Ref<Node> WindowFor(int dialogType) const;

  Ref<FunctionLockRenderer> functionLockRenderer;
  Ref<ImageWindow> imageWindow;
  Ref<TextWindow> textWindow;
  Ref<Label> captionText01;
  Ref<Label> captionText02;
  Ref<Animator> anim;
  Handler<void(int)> OnYesButtonClickHandler;
  int id = 0;
  Tween windowDelay;
};

}  // namespace Vantle
