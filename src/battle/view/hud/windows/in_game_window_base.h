// How the battle's modal windows open and close. They run on real time.
#pragma once

#include "battle/view/hud/hud_types.h"

namespace Vantle {

class BattleConductor;
class RealTimeImageFade;

class InGameWindowBase : public Component {
 public:
  void Bind(Binder& bind) override;
  virtual void Show();
  virtual void Close(Handler<> callback = {});
  // At once.
  void Hide() { content->SetActive(false); }

 protected:
  // Darkens the screen, and then leaves the battle for home.
  void FadeOutAndLeave(Handler<> afterwards = {});

  Ref<BattleConductor> eInGameScreen;

 private:
  Ref<Node> Window() const;
  void BlockTouches(bool value);
  void FadeContent(float alpha);
  void StopSequence();
  void OnCloseComplete();

  Ref<Node> content;             // Its descendant "Window" is the panel that is scaled.
  Ref<CanvasGroup> canvasGroup;  // Optional.
  Ref<Animator> animator;        // Optional. Its states "Open" and "Close" take the place of the tweens.
  Ref<RealTimeImageFade> eForeground;
  Tween canvasGroupSequence;
  Tween contentSequence;
  Tween wait;
  Handler<> OnCloseCompleteHandler;
};

}  // namespace Vantle
