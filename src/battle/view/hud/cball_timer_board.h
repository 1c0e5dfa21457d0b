// Counts down the time in which blocks of any attribute can be linked.
#pragma once

#include "battle/view/hud/hud_types.h"
#include "core/anim/effect_animation_controller.h"

namespace Vantle {

class BattleConductor;
class CBallActiveBoard;
class FieldPlayerCharacter;

class CballEffectAnimationController : public EffectAnimationController {
 public:
  Handler<> OnCountHideHandler;

  void Bind(Binder& bind) override;
  void OnTimeCountHide() { OnCountHideHandler(); }
};

// The time runs through every phase of the battle. Each input to the battle takes the time that the board counts.
class CBallTimerBoard : public Component {
 public:
  void Bind(Binder& bind) override;
  void StartCountDown(float time);
  // Does nothing while the board is hidden.
  void Stop();
  void Pause() { isPaused = true; }
  void Restart() { isPaused = false; }
  void Complete() { Stop(); }
  // Plays the end effect, whose end stops the board.
  void StartComplete();

 private:
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  void SetTime(float seconds);
  void GiveTime(float seconds);
  void HideTexts();
  void HideEndEffect();

  Ref<BattleConductor> screen;
  Ref<CBallActiveBoard> cBallActiveBoard;
  Ref<CballEffectAnimationController> endEffect;  // Optional.
  Ref<FieldPlayerCharacter> fieldPlayerCharacter;
  Ref<Label> text;
  Ref<Label> largeText;
  float currentTime = 0;
  bool isPlaying = false;
  bool isPaused = false;
  bool isAppPaused = false;
};

}  // namespace Vantle
