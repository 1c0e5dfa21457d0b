/*
 * Plays one turn's route without the player's finger. Start puts a driver component on the node,
 * or reuses the one there, draws the whole route at once and starts a timer, and the timer's end
 * decides the route. The running timer is also what marks the driver as busy.
 */
#include "battle/screen/auto_play.h"

#include "battle/flow/battle_session.h"
#include "battle/flow/turn/board_services.h"
#include "battle/rules/board/auto_play_routing_service.h"
#include "battle/rules/current_battle.h"
#include "battle/view/input/block_input_board.h"
#include "battle/view/renderers/board/block_selection_renderers.h"

namespace Vantle {

void AutoPlay::Start(const Ref<Node>& gameObj, const Ref<BlockInputBoard>& blockInputBoard,
                     const Ref<PayloadRendererContainer>& payloadRendererContainer,
                     Handler<void(bool)> onRouteSelectListener, Handler<void(bool)> endCallback) {
  Ref<AutoPlay> driver = gameObj->GetComponent<AutoPlay>();
  if (!driver) driver = gameObj->AddComponent<AutoPlay>();
  // Must come before the fields are set, or a second request would replace the callbacks of the
  // route still being shown.
  if (driver->wait.IsActive()) return endCallback(false);

  driver->mBlockInputBoard = blockInputBoard;
  driver->mPayloadRendererContainer = payloadRendererContainer;
  driver->mOnRouteSelectListener = std::move(onRouteSelectListener);
  driver->mEndCallback = std::move(endCallback);
  driver->DrawRoute();
  driver->wait = driver->Delay(SELECTED_WAIT_DURATION, {driver.Get(), &AutoPlay::Decide});
}

// The plan reads the battle as it stands once the player's cell is selected; only the selections change it.
void AutoPlay::DrawRoute() {
  const Battle& battle = SessionOf(*this).Battle;
  const BattleAsItStands current(battle);
  const PuzzleBoardPoint start = current.Player->Position;
  const BlockList firstSteps = PuzzleBlockExtractService().Extract(
      start, current.Board->SelectedBlocks, *current.Status, *current.Board, *current.Field, *current.Player);
  mBlockInputBoard->AutoClearSelectPanel();
  Select(start);
  // With nowhere to step, only the player's own cell stays selected, and Decide still runs after
  // the wait.
  if (firstSteps.empty()) return;

  AutoPlayRoutingService planner(battle);
  planner.Routing(firstSteps);
  if (!planner.Route) return Select(firstSteps.front()->Position);
  // The planner counts cells from 0 and the board from 1, so the point (0, 2) selects the cell (1,
  // 3).
  for (const auto point : *planner.Route) Select({point.x + 1, point.y + 1});
}

void AutoPlay::Select(PuzzleBoardPoint cell) {
  isUseCBall = CBallTimeNow(SessionOf(*this)) > 0.0f;
  mBlockInputBoard->AutoSelectPanel(cell.X, cell.Y);
  mPayloadRendererContainer->Get<SelectBlockPayloadRenderer>()->Render(
      SelectBlockService(InputSessionOf(*this)).Select(cell.X, cell.Y, std::nullopt, isUseCBall));
}

void AutoPlay::Decide() {
  // The listener runs while the route is still selected; the panel is cleared only afterwards.
  mOnRouteSelectListener.CallOnce(isUseCBall);
  mBlockInputBoard->AutoClearSelectPanel();
  mEndCallback.CallOnce(true);
}

}  // namespace Vantle
