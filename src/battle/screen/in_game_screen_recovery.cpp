// A failure that cuts a phase short: the phase leaves the battle as it found it, the player is told, and the battle
// goes back to the start of the turn in which it happened (or, before the first, to its last checkpoint) within the
// running game. Where the same step fails again there, the player may also retire, as from the battle menu.
#include <optional>

#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/outcome/in_game_result_service.h"
#include "battle/flow/replay/battle_record.h"
#include "battle/flow/start/in_game_start_payload.h"
#include "battle/flow/start/in_game_start_service.h"
#include "battle/rules/battle.h"
#include "battle/rules/current_battle.h"
#include "battle/screen/in_game_screen.h"
#include "battle/view/hud/cball_timer_board.h"
#include "battle/view/hud/windows/in_game_menu_window.h"
#include "battle/view/input/in_game_input_manager.h"
#include "battle/view/renderers/board/in_game_start_payload_renderer.h"
#include "core/texts/battle.h"
#include "data/wire/result_code.h"
#include "engine/scene/stage.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/confirm_popup.h"
#include "ui/popups/error_popup.h"
#include "ui/transitions/transition_service.h"

namespace Vantle {
namespace {

// An exchange with the server (a retreat, a continue) answers its own failures: the battle must not go back while the
// server may already have acted on it.
bool IsWaitingForServer() {
  const auto loading = LoadingAnimationManager::Instance();
  return loading && loading->Loading && !loading->Loading->IsFinish();
}

template <class Popup>
bool IsOpen() {
  const auto popup = Popup::GetInstance();
  return popup && popup->IsOpen();
}

// Where the player is asked how to go on, or the server has still to answer, the battle may yet go back or be left.
bool IsScreenHeld() {
  return IsWaitingForServer() || IsOpen<ErrorPopup>() || IsOpen<ConfirmPopup>() || IsOpen<AlertPopup>();
}

}  // namespace

void InGameScreen::ClaimFailures() {
  mIsGoingBack = false;
  mTurnStart = nullptr;
  mShownUndos = Session().Battle.Undos;
  SetFailureClaim(this, [this](const std::exception& error) { return OnFailure(error); });
}

// Every undo counts, whatever answered the failure: a claim that declined, a reply's take-in or its show, a retry.
void InGameScreen::OnUpdate() {
  const auto session = SharedSessionIfAny(*this);
  if (session && session->Battle.Undos != mShownUndos && !IsScreenHeld()) CatchUpWithUndos();
}

// A battle that goes back to its checkpoint is shown by the scene loaded again, and one not yet set up by its opening.
void InGameScreen::CatchUpWithUndos() {
  const auto session = SharedSessionIfAny(*this);
  if (!session || session->Battle.Undos == mShownUndos || mIsGoingBack || mStatus == Status::None) return;
  mShownUndos = session->Battle.Undos;
  if (session->Battle.Status) ShowBattleAsItStands();
}

void InGameScreen::ShowBattleAsItStands() {
  const CurrentBattle battle(Session().Battle);
  InGameStartPayload standing(battle);
  standing.Members = battle.Team->GetAll();
  RendererFor<InGameStartPayloadRenderer>()->ShowAsItStands(standing);
}

// The device's refusals are told by their own popups, and a battle that is over has its own ways on. A battle that is
// won has only its effects, its story and its result page left, which a device that fails to read may not show: its
// clear is reported at once, so that a failure of what only shows the ending does not take the battle from the player.
bool InGameScreen::OnFailure(const std::exception& error) {
  if (mIsGoingBack) return true;  // Already told; what else breaks is put right by the same way back.
  const auto status = InGameStatusRepository(Session().Battle).Status();
  if (mStatus == Status::CompleteMission && status && status->Completed && !std::exchange(mIsLeavingWon, true)) {
    Log::Warning("The won battle is reported without its ending: {0}", error.what());
    ReportWonBattle();
    return true;
  }
  const bool isInPhase = mStatus != Status::None && mStatus != Status::CompleteMission &&
                         mStatus != Status::FailedMission && status && IsActiveAndEnabled();
  if (!isInPhase || IsWaitingForServer() || dynamic_cast<const FileError*>(&error)) return false;

  mIsGoingBack = true;
  StopAutoPlay();
  eCBallTimerBoard->Stop();
  InGameInputManager::Instance()->SetEnableAll(false);
  // A battle without a checkpoint (the first tutorial battle, whose script cannot be taken back) cannot go on.
  mCheckpoint = InGameSuspendData::OfRunningBattle(Session());
  const bool toTurnStart = mCheckpoint && mTurnStart;
  if (toTurnStart) {
    mCheckpoint = std::make_shared<InGameSuspendData>();
    mCheckpoint->Initialize();
    mCheckpoint->SetData(mTurnStart->Clone());
  }
  const FailedStep step{status->MissionAreaId, status->WaveNumber(), status->TurnCount, static_cast<int>(mStatus)};
  const bool isAgain = Session().LastFailure == step;
  Session().LastFailure = step;

  if (!mCheckpoint) {
    ErrorPopup::Open(ErrorPopup::ButtonType::Title, ResultCode::FAILED, GameString::InGameFailureBackToTitleMessage,
                     &TransitionService::TransitionToTitle);
  } else if (isAgain) {
    ConfirmPopup::Open(
        toTurnStart ? GameString::InGameFailedAgainAtTurnStartQuestion : GameString::InGameFailedAgainQuestion,
        {this, &InGameScreen::RetireAfterFailure}, {this, &InGameScreen::GoBackToCheckpoint});
  } else {
    AlertPopup::Open(
        toTurnStart ? GameString::InGameFailureBackToTurnStartMessage : GameString::InGameFailureGoingBackMessage,
        {this, &InGameScreen::GoBackToCheckpoint});
  }
  return true;
}

void InGameScreen::KeepTurnStart() { mTurnStart = std::make_shared<const Battle>(Session().Battle.Clone()); }

// The scene is loaded again, so that nothing of the step that broke off plays on.
void InGameScreen::GoBackToCheckpoint() {
  // The scene loaded again takes the checkpoint and the failure with it: the session goes with this one.
  InGameScreenArguments arguments;
  arguments.ResumeFrom = std::exchange(mCheckpoint, nullptr);
  arguments.LastFailure = std::make_shared<const FailedStep>(*Session().LastFailure);
  ScreenManager::Instance()->SetArgments(std::move(arguments));
  SubSceneManager::Instance()->AddReserveUnloadScene<InGameScene>();
  SubSceneManager::Instance()->AddReserveUnloadScene<StoryScene>();
  ChangeInGameSceneService().Execute();
}

void InGameScreen::RetireAfterFailure() {
  mCheckpoint = nullptr;
  mTurnStart = nullptr;
  eInGameMenuWindow->Retire();
}

void InGameScreen::ReportWonBattle() {
  StopAutoPlay();
  InGameInputManager::Instance()->SetEnableAll(false);
  const auto service = std::make_shared<InGameResultService>(Session().Battle);
  service->OnCompleteHandler = {this, &InGameScreen::OnWonBattleReported};
  service->Get();
}

void InGameScreen::OnWonBattleReported(const std::shared_ptr<InGameResultPayload>& result) {
  AlertPopup::Open(Format(GameString::WonBattleReportedMessage, result->AreaName, result->MoneyReward,
                          result->ExperiencePoint, result->Items.size(), result->Characters.size()),
                   {this, &InGameScreen::GameOver});
}

void InGameScreen::LeaveBattle() {
  KeepBattleRecord(Session().Battle);
  InGameSuspendData::EndRunningBattle(Session());
  Session().LastFailure.reset();
}

}  // namespace Vantle
