/*
 * Moves blocks into place and reports through OnCompleteHandler after one fixed delay for the
 * whole board, not block by block. The opening fades the wall in, drops the blocks and sets the
 * start point once they have landed. The refill sets the start point first, then starts the
 * remaining blocks and the new ones together.
 */
#include "battle/view/renderers/board/block_fall_renderers.h"

#include <map>

#include "base/require.h"
#include "battle/flow/battle_session.h"
#include "battle/rules/battle.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/view/field/field_block_board.h"
#include "battle/view/field/field_wall.h"
#include "battle/view/input/block_input_board.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

constexpr float WallFadeSeconds = 0.4f;

}  // namespace

VANTLE_COMPONENT(InitialPlacementBlockPayloadRenderer)
VANTLE_COMPONENT(RemoveBlockPayloadRenderer)

void BlockFallRendererBase::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(blockBoard, blockInputBoard);
}

// The view and the input board each hold a start point of their own. Change them together here, or
// touches would start from another cell than the one drawn.
void BlockFallRendererBase::SetStartPoint(PuzzleBoardPoint point) {
  blockBoard->SetStartPoint(point.X, point.Y);
  blockInputBoard->SetStartPoint(point.X, point.Y);
}

void InitialPlacementBlockPayloadRenderer::Bind(Binder& bind) {
  BlockFallRendererBase::Bind(bind);
  BIND_PEERS(fieldWall);
}

void InitialPlacementBlockPayloadRenderer::Render(const std::shared_ptr<InitialPlacementBlockPayload>& value) {
  // Kept in a member because DropBlocks runs from the fade's callback, which passes no arguments.
  payload = value;
  fieldWall->Fade(1, WallFadeSeconds, {this, &InitialPlacementBlockPayloadRenderer::DropBlocks});
}

void InitialPlacementBlockPayloadRenderer::DropBlocks() {
  startPoint = payload->StartPoint;
  for (const BlockPtr& block : payload->MoveBlocks) {
    const Ref<FieldBlock> view = blockBoard->GetBlock(block->Id);
    view->SetAttribute(block->Attribute);
    view->Show();
    view->InitMove();
  }
  // Started once for all blocks, so the step ends by time even if MoveBlocks is empty.
  Delay(FieldBlock::InitMoveBlockTime, {this, &InitialPlacementBlockPayloadRenderer::Complete});
}

void InitialPlacementBlockPayloadRenderer::Complete() {
  SetStartPoint(startPoint);
  blockBoard->SetCharacterShadows();
  OnCompleteHandler();
}

void RemoveBlockPayloadRenderer::Render(const std::shared_ptr<RemoveBlockPayload>& payload) {
  // These two calls come before the payload check, so the table and the look of the blocks are
  // renewed even when nothing falls.
  blockBoard->UpdateTable();
  blockBoard->SetNormal();
  if (!payload) {
    SetStartPoint(Deref(SessionOf(*this).Battle.PlayerCharacter).Position);
    // OnCompleteHandler runs before Render returns in this case, so it has to be set beforehand.
    return Complete();
  }
  SetStartPoint(payload->StartPoint);
  for (const BlockPtr& block : payload->MoveBlocks) {
    // The block on the start cell is left where it is; the other listed blocks move.
    if (block->Position != payload->StartPoint) blockBoard->GetBlock(block->Id)->Move();
  }
  Refill(payload->CreatedBlocks);
  Delay(FieldBlock::MoveBlockTime, {this, &RemoveBlockPayloadRenderer::Complete});
}

// The new blocks of a column fall as one stack.
void RemoveBlockPayloadRenderer::Refill(const BlockList& createdBlocks) {
  std::map<int, int> countByColumn;
  // The whole column must be counted before its first block is placed. Three new blocks in column
  // 2 and one in column 5 give -3 to each of the three and -1 to the single one. The shared value
  // within a column is what keeps its stack together.
  for (const BlockPtr& block : createdBlocks) ++countByColumn[block->Position.X];
  for (const BlockPtr& block : createdBlocks) {
    const Ref<FieldBlock> view = blockBoard->GetBlock(block->Id);
    view->SetMoveStartPosition(-countByColumn[block->Position.X]);
    view->SetAttribute(block->Attribute);
    view->Show();
    view->Move();
  }
}

void RemoveBlockPayloadRenderer::Complete() {
  // The input board is set to wait before the handler runs, so the next step finds it in that
  // state.
  blockInputBoard->SetWait();
  blockBoard->SetCharacterShadows();
  OnCompleteHandler();
}

}  // namespace Vantle
