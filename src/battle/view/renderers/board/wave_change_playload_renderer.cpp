/*
 * Runs the change of wave as a chain of callbacks: the bonus window opens, particles fly, gauges
 * gain, a tutorial may step in, the window closes and the wipe plays. OnWipeOut lays out the new
 * wave midway, and OnWipeEnd reports through OnCompleteHandler. The payload stays in a member from
 * start to end, so one change must be over before Render is called again.
 */
#include "battle/view/renderers/board/wave_change_playload_renderer.h"

#include "base/require.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/flow/turn/wave_payload.h"
#include "battle/rules/status/in_game_status.h"
#include "battle/view/battle_conductor.h"
#include "battle/view/effects/wave_change_effect.h"
#include "battle/view/hud/cball_timer_board.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/hud/in_game_header.h"
#include "battle/view/hud/in_game_navigation.h"
#include "battle/view/hud/turn_bonus_window.h"
#include "battle/view/input/in_game_input_manager.h"
#include "engine/layout/binder.h"
#include "engine/resources/resources.h"

namespace Vantle {
namespace {

// Together with the next value this keeps the window open for 2.5 seconds before it tries to
// close.
constexpr float BonusFlightSeconds = 1.5f;
constexpr float GaugeGainSeconds = 1;

// The count of waves that the cleared wave was shown out of: the regular ones, until the emergency wave follows them.
int ClearedWaveCount(const Battle& battle, int clearedWave) {
  // With 3 normal waves and a last wave of 4, a cleared wave 2 or 3 counts out of 3, even when the
  // wave to come is shown as 4 of 4. A cleared wave 4 counts out of 4.
  const InGameStatus& status = Deref(battle.Status);
  return clearedWave <= status.NormalWaveNumber ? status.NormalWaveNumber : status.LastWaveNumber();
}

}  // namespace

VANTLE_COMPONENT(WaveChangePlayloadRenderer)

void WaveChangePlayloadRenderer::Bind(Binder& bind) {
  WaveRendererBase::Bind(bind);
  BIND_PEERS(eCBallTimerBoard, eTurnBonusWindow, eWaveChangeEffect, eInGameScreen);
}

void WaveChangePlayloadRenderer::Render(const std::shared_ptr<WaveChangePlayload>& value) {
  payload = value;
  InGameInputManager::GetInstance()->WaitLoad();
  eCBallTimerBoard->Stop();
  InGameSound::PlaySe(InGameSound::JINGLE_TURN_BONUS);
  // Set before Open, so that the opening can't finish unheard. The assignment also replaces
  // whatever handler was there.
  eTurnBonusWindow->OnCompleteOpenHandler = {this, &WaveChangePlayloadRenderer::OnTurnBonusOpened};
  eTurnBonusWindow->Open();
  InGameNavigation::Request(NavigationTimingType::WaveClear);
}

void WaveChangePlayloadRenderer::OnTurnBonusOpened() {
  // Cleared so that a later opening of the window does not run this step again.
  eTurnBonusWindow->OnCompleteOpenHandler.Clear();
  eTurnBonusWindow->ShowParticle();
  Delay(BonusFlightSeconds, {this, &WaveChangePlayloadRenderer::ShowGaugeGains});
}

void WaveChangePlayloadRenderer::ShowGaugeGains() {
  footer->RefreshSkillGauges(false);
  Delay(GaugeGainSeconds, {this, &WaveChangePlayloadRenderer::CloseTurnBonus});
}

void WaveChangePlayloadRenderer::CloseTurnBonus() {
  eTurnBonusWindow->HideParticle();
  // Passes this same method as the callback. If a tutorial starts, the method leaves here and runs
  // again from the top afterwards; the window closes on the pass where the call returns false.
  // Code placed above this check can therefore run more than once.
  if (eInGameScreen->ExecuteTutorial(PlayTiming::InGameAfterTurnBonus,
                                     {this, &WaveChangePlayloadRenderer::CloseTurnBonus}, true))
    return;
  eTurnBonusWindow->OnCompleteCloseHandler = {this, &WaveChangePlayloadRenderer::OnTurnBonusClosed};
  eTurnBonusWindow->Close();
}

void WaveChangePlayloadRenderer::OnTurnBonusClosed() {
  eTurnBonusWindow->OnCompleteCloseHandler.Remove(this);
  eTurnBonusWindow->Hide();
  // Added, not assigned, so other listeners on the effect stay. Each of the two must then be
  // removed when it has run, or the next change of wave would run it twice.
  eWaveChangeEffect->OnWipeOutHandler.Add(this, &WaveChangePlayloadRenderer::OnWipeOut);
  eWaveChangeEffect->OnCompleteHandler.Add(this, &WaveChangePlayloadRenderer::OnWipeEnd);
  eWaveChangeEffect->Play(payload->WaveNumber, payload->LastWaveNumber,
                          ClearedWaveCount(SessionOf(*this).Battle, payload->WaveNumber - 1));
}

void WaveChangePlayloadRenderer::OnWipeOut() {
  eWaveChangeEffect->OnWipeOutHandler.Remove(this);
  LayOutWave(*payload);
  hitpointGauges->PlayerHitpoint()->SetChangeStatusData(payload->PlayerCharacter);
  hitpointGauges->PlayerHitpoint()->ShowChangeStatus();
  footer->SetTurnCount(payload->TurnCount);
  // Comes after the new layout, when the old wave's resources are no longer shown, and while the
  // wipe still hides a pause.
  Resources::UnloadUnused();
}

void WaveChangePlayloadRenderer::OnWipeEnd() {
  inGameHeader->SetWaveNumber(payload->WaveNumber, payload->LastWaveNumber);
  // Removed before OnCompleteHandler runs, so that whatever it starts finds no leftover step on
  // the effect.
  eWaveChangeEffect->OnCompleteHandler.Remove(this);
  OnCompleteHandler();
}

}  // namespace Vantle
