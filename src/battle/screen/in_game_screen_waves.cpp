// From one wave to the next, and from the last to the result or the continue window.
#include "base/log.h"
#include "base/planted_fault.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/flow/start/in_game_start_payload.h"
#include "battle/flow/turn/emergency_wave_answer.h"
#include "battle/rules/current_battle.h"
#include "battle/screen/in_game_screen.h"
#include "battle/view/effects/telop_effects.h"
#include "battle/view/hud/cball_timer_board.h"
#include "battle/view/hud/drop_item_object.h"
#include "battle/view/hud/in_game_navigation.h"
#include "battle/view/hud/windows/in_game_continue_window.h"
#include "battle/view/input/in_game_input_manager.h"
#include "battle/view/renderers/board/wave_change_playload_renderer.h"
#include "battle/view/renderers/continuations.h"
#include "core/texts/battle.h"
#include "ui/popups/confirm_popup.h"

namespace Vantle {
namespace {

constexpr float PauseAfterDrops = 0.5f;

}  // namespace

// Returns at once: the wait runs as a routine, and the callback comes later through Delay, even
// when the delay is 0. Code placed after a call to this runs before the step does.
void InGameScreen::WaitDropEffectComplete(Step callback, float delay) { StartRoutine(WaitForDrops(callback, delay)); }

Routine InGameScreen::WaitForDrops(Step callback, float delay) {
  co_await WaitUntil([this] { return eDropItemObjectContainer->IsDropEffectComplete(); });
  Delay(delay, {this, callback});
}

// Without `force`, a call while the status is already WaveChange is dropped, so two reports of the
// same cleared wave play one change. `force` skips that check and nothing else. The status is set
// before the wait for the drops, so the check already holds during the wait.
void InGameScreen::ChangeNextWave(bool force) {
  if (!force && mStatus == Status::WaveChange) return;
  mStatus = Status::WaveChange;
  EndSkillChain();
  WaitDropEffectComplete(&InGameScreen::PlayWaveChangeEffect, PauseAfterDrops);
}

void InGameScreen::PlayWaveChangeEffect() {
  // The step handed over is this method itself, so it is entered again from the top when the
  // tutorial lets go. Anything placed above this check would run twice.
  if (IsHeldByTutorial(PlayTiming::InGameWaveChangeStart, &InGameScreen::PlayWaveChangeEffect)) return;
  KeepTurnStart();  // A wave's start counts as a turn.
  const auto renderer = RendererFor<WaveChangePlayloadRenderer>();
  // The listener is set before Render, so a renderer that finishes inside the call is still heard.
  OnNext(renderer->OnCompleteHandler, {this, &InGameScreen::onWaveChangeEffectComplete});
  renderer->Render(WaveChangeService(Session().Battle).GetPayload());
}

// A test may have the wave's start break off once its field is shown, before its blocks have come. Nothing of the
// battle has changed here, so that no phase runs: a phase would change what a replay cannot see.
void InGameScreen::onWaveChangeEffectComplete() {
  PlantedFaults::FireIfPlanted(FaultKind::Battle);
  startInitialPlacementBlock({this, &InGameScreen::onWaveChangeComplete});
}

// A boss is looked for first and returns early. An emergency wave with a boss therefore skips the
// EmergencyWaveStart request and the TurnStart below, and gets its music from BeginBossFight.
void InGameScreen::onWaveChangeComplete() {
  const CurrentBattle battle(Session().Battle);
  if (battle.Field->ExistBossEnemy()) return StartBossEffect();
  if (battle.Status->JoinEmergencyWave) {
    InGameNavigation::Request(NavigationTimingType::EmergencyWaveStart);
    PlayBGM(InGameSound::BGM_EMERGENCY_WAVE);
  }
  TurnStart();
}

void InGameScreen::StartBossEffect() {
  // The exchange sets the new status and yields the old one in one step: a second call finds
  // BossEffect and leaves, so the telop is not started twice.
  if (std::exchange(mStatus, Status::BossEffect) == Status::BossEffect) return;
  PlayTelop(*eMmergencyWaveEffect, &InGameScreen::onCompleteBossEffect);
}

void InGameScreen::onCompleteBossEffect() {
  // When playStory returns true, the fight is not begun from here.
  if (!playStory(mPayload->MissionArea->BossStoryId, false)) BeginBossFight();
}

void InGameScreen::BeginBossFight() {
  PlayBGM(InGameSound::BGM_EMERGENCY_WAVE);
  InGameNavigation::Request(NavigationTimingType::BossWaveStart);
  playEquipmentPassiveSkillInformationEffect();
}

// mStatus is left as it is, because a yes ends in ChangeNextWave(false), which would be ignored if
// the status were already WaveChange.
void InGameScreen::StartConfirmEmergencyWave() {
  WaitDropEffectComplete(&InGameScreen::PlayEmergencyWaveEffect, PauseAfterDrops);
}

void InGameScreen::PlayEmergencyWaveEffect() {
  PlayTelop(*eMmergencyWaveEffect, &InGameScreen::onCompleteEmergencyWaveEffect);
}

void InGameScreen::confirmEmergencyWave() {
  // Neither answer turns auto play on again here.
  StopAutoPlay();
  ConfirmPopup::Open(GameString::InGameConfirmEmergencyWave, {this, &InGameScreen::onYesConfirmEmergencyWaveHandler},
                     {this, &InGameScreen::onNoConfirmEmergencyWaveHandler});
}

void InGameScreen::onYesConfirmEmergencyWaveHandler() {
  // The answer goes in before the change starts, since the wave's payload is read later, in
  // PlayWaveChangeEffect.
  EmergencyWaveAnswerService(Session()).Answer(true);
  ChangeNextWave(false);
}

void InGameScreen::onNoConfirmEmergencyWaveHandler() {
  EmergencyWaveAnswerService(Session()).Answer(false);
  // Saved after the answer and before CompleteMission changes the status.
  SuspendDataSaveService(Session()).Save();
  CompleteMission();
}

void InGameScreen::CompleteMission() {
  if (std::exchange(mStatus, Status::CompleteMission) == Status::CompleteMission) return;
  EndSkillChain();
  // Input stays off through the telop; no step of this sequence turns it on again.
  InGameInputManager::Instance()->SetEnableAll(false);
  WaitDropEffectComplete(&InGameScreen::PlayCompleteMissionEffect, PauseAfterDrops);
}

void InGameScreen::PlayCompleteMissionEffect() {
  PlayTelop(*eMissionCompleteEffect, &InGameScreen::onMissionCompleteEffectComplete);
}

void InGameScreen::onMissionCompleteEffectComplete() {
  if (!playStory(mPayload->MissionArea->AccomplishedStoryId, true)) changeResultScene();
}

void InGameScreen::FailedMission() {
  Log::Warning("FailedMission: {0}", NameOf(mStatus));
  if (mStatus == Status::FailedMission) return;
  eCBallTimerBoard->Stop();
  StopAutoPlay();
  EndSkillChain();
  // The exchange must see the old status, as it tells how the player fell: PlayerInAction outside
  // a sleeping turn gives true, while EnemyTurn gives false. Setting FailedMission earlier would
  // make this false in every case.
  mPlayerTurnDead = std::exchange(mStatus, Status::FailedMission) == Status::PlayerInAction && !isSleepingTurn;
  InGameInputManager::Instance()->SetEnableAll(false);
  // After a death in the player's own action the puzzle blocks are removed first; otherwise the
  // save and the failure telop follow directly.
  if (mPlayerTurnDead) return ContinueRemovePuzzleBlock();
  onContinuePuzzleBlockRemoveComplete();
}

void InGameScreen::onContinuePuzzleBlockRemoveComplete() {
  SuspendDataSaveService(Session()).Save();
  // The drops are still waited for, but without the pause that the other endings add.
  WaitDropEffectComplete(&InGameScreen::PlayMissionFailedEffect, 0);
}

void InGameScreen::PlayMissionFailedEffect() {
  PlayTelop(*eMissionFailedEffect, &InGameScreen::onFailedMissionEffectComplete);
}

void InGameScreen::onFailedMissionEffectComplete() { eInGameContinueWindow->Open(); }

// mStatus is not reset here. FailedMission ignores calls while its own status stands, so a later
// defeat counts only once the status has moved on.
void InGameScreen::ContinueComplete() {
  StopAutoPlay();
  TurnStart();
}

}  // namespace Vantle
