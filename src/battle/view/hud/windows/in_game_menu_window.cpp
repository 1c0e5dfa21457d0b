/*
 * Shows the battle menu and holds the battle while it is up. Open pauses the C-Ball timer and
 * turns input off, and ReleaseBattle undoes both once the base class has finished closing. Asking
 * to retire only swaps two button groups within the same window; a yes sends the defeat to a
 * service, whose completion hides the menu, fades out and leaves. The texts are filled anew at
 * each opening.
 */
#include "battle/view/hud/windows/in_game_menu_window.h"

#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "base/require.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/information/in_game_menu_information.h"
#include "battle/flow/outcome/defeat_services.h"
#include "battle/rules/status/in_game_status.h"
#include "battle/view/battle_conductor.h"
#include "battle/view/hud/cball_timer_board.h"
#include "battle/view/hud/in_game_header.h"
#include "battle/view/hud/windows/acquired_items_view.h"
#include "battle/view/input/in_game_input_manager.h"
#include "core/texts/battle.h"
#include "domain/mission/mission_area_information.h"
#include "domain/option/option_setting_service.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "ui/framework/feature_popups.h"

namespace Vantle {
namespace {

// The turn counter below counts down each wave's own turns, while a goal of turns counts those of the whole battle,
// so that goal carries the battle's turn so far.
std::string GoalWithProgress(const Battle& battle, std::size_t index, const std::string& goal) {
  // The goal's index is used for the area's conditions too, so the names and the conditions must
  // be in the same order. An index past the conditions, or a goal of another type, returns the
  // text unchanged.
  const InGameStatus& status = Deref(battle.Status);
  const auto& conditions = Deref(status.MissionArea).EvaluationInformations;
  if (index >= conditions.size() || conditions[index]->Type != MissionEvaluationType::WaveTurnCount) return goal;
  return Format(GameString::InGameMenuEvaluationTurnSoFar, goal, status.TurnCount);
}

}  // namespace

VANTLE_COMPONENT(InGameMenuWindow)

void InGameMenuWindow::Bind(Binder& bind) {
  InGameWindowBase::Bind(bind);
  BIND_PEERS(eInGameHeader, eCBallTimerBoard, acquiredItems);
  BIND_FIELDS(eAreaName, eEvaluationLabel, eEvaluationTexts, eMenuButtonGroup, eRetireButtonGroup);
  BIND_ACTIONS(OnRetireButtonClick, OnOptionButtonClick, OnCloseButtonClick, OnYesButtonClick, OnNoButtonClick);
}

void InGameMenuWindow::Open() {
  eCBallTimerBoard->Pause();
  InGameInputManager::Instance()->SetEnableAll(false);
  // The window may have been left with the retire question showing, so each opening goes back to
  // the menu buttons.
  AskToRetire(false);
  Display();
  Show();
}

void InGameMenuWindow::Close(Handler<> /*callback*/) {
  // The base class runs this handler when the closing has ended, so the battle stays held during
  // the animation.
  InGameWindowBase::Close({this, &InGameMenuWindow::ReleaseBattle});
}

// The counterpart of Open: whatever is held there has to be released here.
void InGameMenuWindow::ReleaseBattle() {
  InGameInputManager::Instance()->SetEnableAll(true);
  eCBallTimerBoard->Restart();
}

void InGameMenuWindow::Display() {
  InGameMenuInformation battle;
  battle.Create(SessionOf(*this).Battle);
  eAreaName->Text = battle.AreaName;
  // The header itself serves as the totals, so the menu shows the same amounts as the header does.
  acquiredItems->Render(*eInGameHeader);
  const auto& goals = battle.EvaluationNames;
  eEvaluationLabel->Text = GameString::InGameMenuEvaluationLabel;
  // Runs over the labels, not the goals: with three labels and two goals the third is emptied, and
  // goals beyond the last label are not shown.
  for (std::size_t i = 0; i < eEvaluationTexts.size(); ++i) {
    eEvaluationTexts[i]->Text = i < goals.size() ? Format(GameString::InGameMenuEvaluation,
                                                          GoalWithProgress(SessionOf(*this).Battle, i, goals[i]))
                                                 : "";
  }
}

void InGameMenuWindow::AskToRetire(bool value) {
  eMenuButtonGroup->SetActive(!value);
  eRetireButtonGroup->SetActive(value);
}

void InGameMenuWindow::OnCloseButtonClick() {
  SoundPlayManager::PlaySEClickCancelButton();
  Close();
}

void InGameMenuWindow::OnOptionButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  FeaturePopups::Get().OpenOption(
      {this, [this] { eInGameScreen->SetResolution(OptionSettingService::Load().Resolution); }});
}

void InGameMenuWindow::OnRetireButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  AskToRetire(true);
}

void InGameMenuWindow::OnNoButtonClick() {
  SoundPlayManager::PlaySEClickCancelButton();
  AskToRetire(false);
}

void InGameMenuWindow::OnYesButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  Retire();
}

// Nothing changes on screen until the service completes; the menu stays up during the request.
void InGameMenuWindow::Retire() {
  const auto service = std::make_shared<InGameClearFailedService>();
  service->OnCompleteHandler.Add(this, [this](const auto& /*payload*/) {
    Hide();
    // Close runs after the battle has been left, for the sake of ReleaseBattle: the input and the
    // timer stay held through the whole fade and are released at its end.
    FadeOutAndLeave({this, [this] { Close(); }});
  });
  service->Start();
}

}  // namespace Vantle
