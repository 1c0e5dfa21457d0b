// The phases of a turn, and the player's input between them.
#include "assets/sound/sound_play_manager.h"
#include "base/log.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/commands/battle_command.h"
#include "battle/flow/turn/board_services.h"
#include "battle/flow/turn/gimmick_act_service.h"
#include "battle/flow/turn/turn_services.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/current_battle.h"
#include "battle/screen/auto_play.h"
#include "battle/screen/in_game_screen.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/hud/windows/in_game_enemy_infomation.h"
#include "battle/view/hud/windows/in_game_menu_window.h"
#include "battle/view/input/block_input_board.h"
#include "battle/view/input/enemy_input_board.h"
#include "battle/view/input/in_game_input_manager.h"
#include "battle/view/renderers/actor_act_payload_renderers.h"
#include "battle/view/renderers/board/block_fall_renderers.h"
#include "battle/view/renderers/board/block_selection_renderers.h"
#include "battle/view/renderers/continuations.h"
#include "battle/view/renderers/gimmick_act_payload_renderer.h"
#include "battle/view/renderers/player_turn_payload_renderer.h"
#include "battle/view/renderers/turn_act_payload_renderer.h"

namespace Vantle {
namespace {

// The timer's count, which the next input brings into the battle.
bool IsCBallRunning(const BattleSession& session) { return CBallTimeNow(session) > 0.0f; }

}  // namespace

void InGameScreen::TurnStart() {
  mStatus = Status::TurnStart;
  KeepTurnStart();
  TurnStartActService(Session()).Act();
  playerCharacterTurn();
}

void InGameScreen::playerCharacterTurn() {
  mStatus = Status::PlayerTurn;
  InGameInputManager::Instance()->StartPlayerTurn();
  if (IsHeldByTutorial(PlayTiming::InGamePlayerTurnStart, &InGameScreen::playerCharacterTurn)) return;
  RendererFor<PlayerTurnPayloadRenderer>()->Render(PlayerActStartService(Session()).Start());
}

void InGameScreen::setPlayerInputWaitSatus() {
  isUseCBall = false;
  isSleepingTurn = CurrentBattle(Session().Battle).Player->HasStatusAilment(StatusAilmentEffectType::Sleep);
  if (isSleepingTurn) return playerSleeping();
  mStatus = Status::PlayerInputWait;
  eEnemyInputBoard->Relocation();
  eBlockInputBoard->SetEnableEightDirectionArrows();
  InGameInputManager::Instance()->SetEnableAll(true);
  if (mIsAutoPlaying) InGameInputManager::Instance()->AutoPlay();
}

void InGameScreen::playerSleeping() {
  mStatus = Status::PlayerInAction;
  InGameInputManager::Instance()->SetEnableAll(false);
  if (const auto payload = PlayerActService(Session()).Sleeping())
    return RendererFor<PlayerTurnPayloadRenderer>()->Render(payload);
  Log::Error("PlayerTurnPayload null");
  RemovePuzzleBlock();
}

void InGameScreen::RemovePuzzleBlock() {
  if (isSleepingTurn) return onPuzzleBlockRemoveComplete();
  RenderBlockRemoval(&InGameScreen::onPuzzleBlockRemoveComplete);
}

// A route that was cut at its first step removes nothing, but the renderer must still arm the start panel again.
void InGameScreen::RenderBlockRemoval(Step then) {
  const auto renderer = RendererFor<RemoveBlockPayloadRenderer>();
  OnNext(renderer->OnCompleteHandler, {this, then});
  renderer->Render(RemoveBlockService(Session()).RemoveSelectedBlock());
}

void InGameScreen::onPuzzleBlockRemoveComplete() {
  if (IsCBallRunning(Session())) return playerCharacterTurn();
  if (IsHeldByTutorial(PlayTiming::InGamePlayerTurnEnd, &InGameScreen::onPuzzleBlockRemoveComplete)) return;
  nonPlayerCharacterTurn();
}

void InGameScreen::nonPlayerCharacterTurn() {
  mStatus = Status::NpcTurn;
  if (IsHeldByTutorial(PlayTiming::InGameNpcTurnStart, &InGameScreen::nonPlayerCharacterTurn)) return;
  RendererFor<NpcActPayloadRenderer>()->Render(NonPlayerCharacterActService(Session()).Act());
}

void InGameScreen::OnCompleteNonPlayerCharacterTurn() {
  if (IsHeldByTutorial(PlayTiming::InGameNpcTurnEnd, &InGameScreen::OnCompleteNonPlayerCharacterTurn)) return;
  gimmickTurn();
}

void InGameScreen::gimmickTurn() {
  mStatus = Status::GimmickTurn;
  if (IsHeldByTutorial(PlayTiming::InGameGimmickTurnStart, &InGameScreen::gimmickTurn)) return;
  RendererFor<GimmickActPayloadRenderer>()->Render(GimmickActService(Session()).Act(false));
}

void InGameScreen::OnCompleteGimmickTurn() {
  if (IsHeldByTutorial(PlayTiming::InGameGimmickTurnEnd, &InGameScreen::OnCompleteGimmickTurn)) return;
  enemyCharacterTurn();
}

void InGameScreen::enemyCharacterTurn() {
  mStatus = Status::EnemyTurn;
  if (IsHeldByTutorial(PlayTiming::InGameEnemyTurnStart, &InGameScreen::enemyCharacterTurn)) return;
  RendererFor<EnemyActPayloadRenderer>()->Render(EnemyActService(Session()).Act());
}

void InGameScreen::OnCompleteEnemyCharacterTurn() {
  if (IsHeldByTutorial(PlayTiming::InGameEnemyTurnEnd, &InGameScreen::OnCompleteEnemyCharacterTurn)) return;
  TurnEnd();
}

void InGameScreen::TurnEnd() {
  mStatus = Status::TurnEnd;
  if (IsHeldByTutorial(PlayTiming::InGameTurnEndStart, &InGameScreen::TurnEnd)) return;
  RendererFor<TurnActPayloadRenderer>()->Render(TurnEndActService(Session()).Act());
}

void InGameScreen::OnCompleteTurnEnd() {
  if (IsHeldByTutorial(PlayTiming::InGameTurnEndEnd, &InGameScreen::OnCompleteTurnEnd)) return;
  TurnStart();
}

void InGameScreen::onBlockSelect(int x, int y) {
  isUseCBall = IsCBallRunning(Session());
  InGameInputManager::Instance()->StartSelectBlock();
  RendererFor<SelectBlockPayloadRenderer>()->Render(SelectBlockService(Session()).Select(x, y, mForceRoot, isUseCBall));
}

void InGameScreen::onBlockDeselect() {
  isUseCBall = IsCBallRunning(Session());
  const auto payload = DeselectBlockService(Session()).Deselect(mForceRoot, isUseCBall);
  if (payload) RendererFor<DeselectBlockPayloadRenderer>()->Render(payload);
}

void InGameScreen::onClearSelectBlock() {
  isUseCBall = false;
  InGameInputManager::Instance()->ClearSelectBlock();
  RendererFor<ClearSelectBlockPayloadRenderer>()->Render(ClearSelectBlockService(Session()).Clear());
}

void InGameScreen::onRouteSelect() {
  Log::Info("OnRouteSelect status={0}", NameOf(mStatus));
  if (mStatus != Status::PlayerInputWait) return;
  mStatus = Status::PlayerInAction;
  InGameInputManager::Instance()->StartPlayerInAction();

  const std::vector<PuzzleBoardPoint> route = eBlockInputBoard->GetMoveRoute();
  const auto payload = checkForceRoot(route) ? PlayerActService(Session()).Move(route, isUseCBall) : nullptr;
  if (!payload) {
    Log::Error("PlayerTurnPayload null");
    DropRoute();
    return setPlayerInputWaitSatus();
  }
  clearForceMoveRoot();
  hideRootNavigation();
  RendererFor<PlayerTurnPayloadRenderer>()->Render(payload);
}

// The board reports its cancellation to onClearSelectBlock.
void InGameScreen::DropRoute() {
  eBlockInputBoard->Resume();
  const PuzzleBoardPoint start = CurrentBattle(Session().Battle).Player->Position;
  eBlockInputBoard->SetStartPoint(start.X, start.Y);
}

void InGameScreen::onSelectEnemy(int enemyId) {
  OpenCharacterInformation(InGameEnemyCharacterRepository(Session().Battle).Find(enemyId));
}

void InGameScreen::onSelectNpc(int npcId) {
  OpenCharacterInformation(InGameNonPlayerCharacterRepository(Session().Battle).Find(npcId));
}

void InGameScreen::OpenCharacterInformation(const CharacterPtr& character) {
  if (mStatus == Status::PlayerInputWait && character) eInGameEnamyInfomation->Open(character);
}

void InGameScreen::OnMenuButtonClick() {
  if (mStatus != Status::PlayerInputWait) return;
  SoundPlayManager::PlaySEClickEnter1Button();
  eInGameMenuWindow->Open();
}

void InGameScreen::OnAutoButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  switchAutoPlay();
}

void InGameScreen::switchAutoPlay() {
  mIsAutoPlaying = !mIsAutoPlaying;
  // Auto-play's input set leaves the skill buttons off, so their hints would ask for a flick that nothing takes.
  eFooter->ShowFlickHints(!mIsAutoPlaying);
  if (!mIsAutoPlaying) return;
  InGameInputManager::Instance()->AutoPlay();
  // Switched off and on again before the routine has seen the first switch, or while it waits for a route that is
  // still being drawn, the routine is still running and goes on. A second one beside it would race the first to each
  // input wait and be refused by the driver that the first had attached.
  if (!autoPlayPolling.IsRunning()) autoPlayPolling = StartRoutine(PollAutoPlay());
}

// A tap on the button changes its picture by itself; this must do so.
void InGameScreen::StopAutoPlay() {
  if (!mIsAutoPlaying) return;
  InGameInputManager::Instance()->CheckAutoButton(false);
  switchAutoPlay();
}

Routine InGameScreen::PollAutoPlay() {
  while (mIsAutoPlaying) {
    if (mStatus == Status::PlayerInputWait) {
      bool hasEnded = false;
      // A refused start ends the wait as a played route does: waiting for a success that cannot come would leave
      // auto-play switched on with no route ever drawn. The loop then tries again at the next input wait.
      // The route runs with the C-Ball flag that its selection was made with, as a finger's does.
      AutoPlay::Start(GetNode(), eBlockInputBoard, payloadRendererContainer,
                      {this,
                       [this](bool isSelectedInCBall) {
                         isUseCBall = isSelectedInCBall;
                         eBlockInputBoard->AutoDecideRoute();
                       }},
                      {this, [&hasEnded](bool /*hasPlayed*/) { hasEnded = true; }});
      co_await WaitUntil([&] { return hasEnded; });
    }
    co_await NextFrame();
  }
}

}  // namespace Vantle
