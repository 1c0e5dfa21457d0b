// The commands that a tutorial script can give in a battle.
#include <algorithm>

#include "base/log.h"
#include "battle/flow/battle_session.h"
#include "battle/rules/current_battle.h"
#include "battle/screen/in_game_screen.h"
#include "battle/view/hud/active_skill_navigation.h"
#include "battle/view/hud/root_navigation.h"
#include "battle/view/input/block_input_board.h"
#include "battle/view/input/in_game_input_manager.h"
#include "domain/tutorial/tutorial_state.h"
#include "tutorial/tutorial_arrow.h"
#include "tutorial/tutorial_message_window.h"

namespace Vantle {

using TutorialCommand = TutorialScriptParam::CommandType;

bool InGameScreen::ExecuteTutorial(PlayTiming timing, Handler<void()> callback, bool checkStep) {
  const auto status = CurrentBattle(Session().Battle).Status;
  const auto script =
      TutorialState().GetInGameScriptParamList(timing, status->WaveNumber(), status->TotalWaveTurnCount, checkStep);
  if (!script) return false;

  // Words that come with a forced route ask the player to drag it. Held as other words are, they would keep the turn
  // from its input wait until a touch closed them, and that touch would be the drag they ask for: the player's first
  // drag would close them and leave the hero standing. So they do not hold the step: they stand beside the
  // board, which takes the drag at once, and go when the route is taken (clearForceMoveRoot).
  const bool forcesRoute = std::ranges::any_of(
      *script, [](const TutorialScriptParam& param) { return param.Command == TutorialCommand::ForceMoveRoot; });
  bool holds = false;
  for (const TutorialScriptParam& param : *script) {
    RunTutorialCommand(param, callback, forcesRoute);
    holds |= param.Command == TutorialCommand::ShowMessage && !forcesRoute;
    if (param.Command != TutorialCommand::LoadScript) TutorialState().ChangeStep(param.NextStep);
  }
  return holds && static_cast<bool>(callback);
}

void InGameScreen::RunTutorialCommand(const TutorialScriptParam& param, const Handler<>& callback, bool besideMove) {
  const Vec3 position{param.Position.x, param.Position.y, param.Position.z};
  const int value = static_cast<int>(param.Value);
  const auto route = [&] { return getRoot(CurrentBattle(Session().Battle).Player->Position, param.ValueList); };
  switch (param.Command) {
    case TutorialCommand::LoadScript: return TutorialState().LoadScriptData(value);
    case TutorialCommand::ClearScript: return TutorialState().ClearScriptData();
    case TutorialCommand::ShowMessage:
      // Beside a forced route the words take no touch and call nothing back: the drag, not a tap, moves the step on.
      if (besideMove) return TutorialMessageWindow::GetInstance()->OpenBesideMove(param.Words, position);
      return TutorialMessageWindow::GetInstance()->Open(param.Words, position, callback);
    case TutorialCommand::ShowArrowUp: return TutorialArrow::GetInstance()->ShowArrowUp(position);
    case TutorialCommand::ShowArrowDown: return TutorialArrow::GetInstance()->ShowArrowDown(position);
    case TutorialCommand::HideArrow: return TutorialArrow::GetInstance()->Hide();
    case TutorialCommand::ShowRoot: return showRootNavigation(route());
    case TutorialCommand::HideRoot: return hideRootNavigation();
    case TutorialCommand::ForceMoveRoot: return forceMoveRoot(route());
    case TutorialCommand::ShowSkillArrow: return showActiveSkillNavigation(value);
    case TutorialCommand::HideSkillArrow: return hideActiveSkillNavigation();
    case TutorialCommand::ForceUseSkill: return forceUseSkill(value);
    case TutorialCommand::SetKeyValue:
      return TutorialState().SetKeyValue(static_cast<int>(param.ValueList.at(0)),
                                         static_cast<int>(param.ValueList.at(1)));
    default: return;
  }
}

InGameScreen::Route InGameScreen::getRoot(PuzzleBoardPoint startPos, const std::vector<float>& codes) {
  std::vector route{startPos};
  for (const float code : codes) {
    const int key = static_cast<int>(code);
    if (key < 1 || key > 9 || key == 5) {
      Log::Warning("UnKnown: {0}", key);
      continue;
    }
    const PuzzleBoardPoint last = route.back();
    route.emplace_back(last.X + (key - 1) % 3 - 1, last.Y + (key - 1) / 3 - 1);
  }
  return route;
}

void InGameScreen::showRootNavigation(const Route& route) { eRootNavigation->Show(route); }

void InGameScreen::hideRootNavigation() { eRootNavigation->Hide(); }

void InGameScreen::forceMoveRoot(const Route& route) {
  StopAutoPlay();  // Its routes would be refused for ever, and its button is about to be disabled.
  mForceRoot = route;
  InGameInputManager::Instance()->ForceMove();
  eBlockInputBoard->SetForceRoot(route);
}

void InGameScreen::clearForceMoveRoot() {
  // Words shown beside the forced route have no touch of their own to close them; the route taken does.
  const auto words = TutorialMessageWindow::GetInstance();
  if (mForceRoot && words) words->Close();
  mForceRoot.reset();
  InGameInputManager::Instance()->ClearForceMove();
  eBlockInputBoard->SetForceRoot(std::nullopt);
}

void InGameScreen::showActiveSkillNavigation(int index) { eActiveSkillNavigation->Show(index); }

void InGameScreen::hideActiveSkillNavigation() { eActiveSkillNavigation->Hide(); }

void InGameScreen::forceUseSkill(int index) {
  StopAutoPlay();  // It uses no skills.
  InGameInputManager::Instance()->ForceSkill(index);
}

void InGameScreen::clearForceUseSkill() { InGameInputManager::Instance()->ClearForceSkill(); }

}  // namespace Vantle
