// The curtain that closes over the way into and out of a battle or a story. It runs on real time.
#pragma once

#include "engine/scene/component.h"

namespace Vantle {

class Animator;

class ScreenTransition : public Component {
 public:
  static Ref<ScreenTransition> Instance();

  // Runs at the end of every opening and closing, until it is replaced.
  Handler<void()> OnCompleteHandler;
  bool IsClosed = false;

  void Bind(Binder& bind) override;

  // Each of these takes over from a movement that is still under way.
  void Show();  // Closed, at once.
  void PlayOpenEffect();
  void PlayCloseEffect();
  // The doors have begun to part, and what lies behind them can be seen.
  bool IsOpening() const;

 private:
  void Begin(bool closed);
  void Open();
  void Close();

  Ref<Animator> animator;
  Tween nextStep;
};

}  // namespace Vantle
