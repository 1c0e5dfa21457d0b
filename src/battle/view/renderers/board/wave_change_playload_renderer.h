// Plays the end of a wave: the turn bonus, then the wipe, behind which the field is laid out anew.
#pragma once

#include <memory>

#include "battle/view/renderers/board/wave_renderer_base.h"

namespace Vantle {

class BattleConductor;
class CBallTimerBoard;
class TurnBonusWindow;
class WaveChangeEffect;
struct WaveChangePlayload;

class WaveChangePlayloadRenderer : public WaveRendererBase {
 public:
  // Not cleared by being called.
  Handler<> OnCompleteHandler;

  void Bind(Binder& bind) override;
  void Render(const std::shared_ptr<WaveChangePlayload>& value);

 private:
  void OnTurnBonusOpened();
  void ShowGaugeGains();
  void CloseTurnBonus();
  void OnTurnBonusClosed();
  void OnWipeOut();
  void OnWipeEnd();

  Ref<CBallTimerBoard> eCBallTimerBoard;
  Ref<TurnBonusWindow> eTurnBonusWindow;
  Ref<WaveChangeEffect> eWaveChangeEffect;
  Ref<BattleConductor> eInGameScreen;
  std::shared_ptr<WaveChangePlayload> payload;
};

}  // namespace Vantle
