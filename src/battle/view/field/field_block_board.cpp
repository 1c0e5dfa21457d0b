/*
 * Deals the block views out to the blocks of a wave and passes the route's and the shadows'
 * changes on to the right view. Initialize must run before SetBlock, since it gives each view the
 * pictures that setting an attribute needs. Calls by cell go through a table that holds shown
 * views only, while a search by id goes through all views. When the rules have moved blocks,
 * UpdateTable has to rebuild the table, or calls by cell would reach the views that stood there
 * before.
 */
#include "battle/view/field/field_block_board.h"

#include <map>

#include "base/log.h"
#include "base/require.h"
#include "battle/flow/battle_session.h"
#include "battle/rules/battle.h"
#include "battle/rules/board/puzzle_block.h"
#include "battle/rules/board/puzzle_board.h"
#include "battle/rules/field/puzzle_field.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(FieldBlockBoard)

void FieldBlockBoard::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_PEERS(imageContainer);
  BIND_FIELDS(fieldBlocks);
}

void FieldBlockBoard::Initialize() {
  for (const Ref<FieldBlock>& view : fieldBlocks) {
    view->SetImageContainer(imageContainer);
    view->Initialize();
  }
  table.Clear();
}

void FieldBlockBoard::SetBlock(const BlockList& blocks, const BlockList& unusedBlocks) {
  table.Clear();
  // Counts on across both lists: with 60 used and 3 unused blocks, the used ones take views 0 to
  // 59 and the unused ones 60 to 62. More blocks than views makes at throw.
  size_t next = 0;
  const auto bindNextView = [&](const BlockPtr& block, bool used) {
    const Ref<FieldBlock>& view = fieldBlocks.at(next++);
    view->GetNode()->Name =
        Format("FieldBlock({0},{1}){2}", block->Position.X, block->Position.Y, used ? "" : " Unused");
    // Comes before SetLocalPosition, which places the node by the cell stored here.
    view->SetBlock(block->Id, block->Position);
    view->SetAttribute(block->Attribute);
    view->SetLocalPosition();
    view->SetBlack(false);
    view->SetActive(used);
    // An unused block's view keeps its id but stays hidden and out of the table, so calls by cell
    // pass it over while GetBlock by id still finds it.
    if (used) table.Put(block->Position, view);
  };
  for (const BlockPtr& block : blocks) bindNextView(block, true);
  for (const BlockPtr& block : unusedBlocks) bindNextView(block, false);
}

void FieldBlockBoard::SetInitialPlacement(const BlockList& blocks) {
  for (const BlockPtr& block : blocks) {
    // The lift is the column number plus MaxY rows, which puts every block above the top row. Each
    // column starts one row higher than the one to its left: column 1 is lifted by MaxY + 1 rows,
    // column 2 by MaxY + 2.
    if (const auto view = table.At(block->Position))
      view->SetMoveStartPosition(-(block->Position.X + PuzzleConstant::MaxY));
  }
}

// Each view follows its block, found by its id, to the cell where the battle as it stands has it.
void FieldBlockBoard::UpdateTable() {
  table.Clear();
  const PuzzleBoard& board = Deref(SessionOf(*this).Battle.Board);
  std::map<int, PuzzleBoardPoint> cellOfBlock;
  // Unused blocks are looked up too, so that their hidden views also know their cells.
  for (const BlockList* blocks : {&board.Blocks, &board.UnusedBlocks}) {
    for (const BlockPtr& block : *blocks) cellOfBlock[block->Id] = block->Position;
  }
  for (const Ref<FieldBlock>& view : fieldBlocks) {
    const auto cell = cellOfBlock.find(view->Id());
    // A view whose block the battle no longer has keeps its old cell but is left out of the table.
    if (cell == cellOfBlock.end()) continue;
    view->SetCell(cell->second);
    // A hidden view is not entered, so one that is to be found by cell must be active before this
    // runs.
    if (view->IsActive()) table.Put(cell->second, view);
  }
}

Ref<FieldBlock> FieldBlockBoard::GetBlock(int id) const {
  for (const Ref<FieldBlock>& view : fieldBlocks) {
    // A view without a block has id 0, so asking for 0 gives nothing instead of the first idle
    // view.
    if (view->HasBlock() && view->Id() == id) return view;
  }
  return nullptr;
}

void FieldBlockBoard::SetStartPoint(int x, int y) {
  const auto view = GetBlock(x, y);
  if (!view) return Log::Error("block not found. x={0} y={1}", x, y);
  view->SetStay();
  // Also stops a fall that is still running, so the start point stands in its cell at once.
  view->SetLocalPosition();
}

void FieldBlockBoard::SelectBlock(const BlockPtr& current, const BlockPtr& before) {
  const auto view = table.At(current->Position);
  // The first block of a route has no block before it, and is then selected without a link back.
  if (view) view->SetSelected(before ? std::optional(before->Position) : std::nullopt);
}

void FieldBlockBoard::DeselectBlock(const BlockPtr& block) { DeselectBlock(block->Position.X, block->Position.Y); }

void FieldBlockBoard::DeselectBlock(int x, int y) {
  if (const auto view = GetBlock(x, y)) view->Disconnect();
}

void FieldBlockBoard::ReselectBlock(int x, int y) {
  if (const auto view = GetBlock(x, y)) view->DisconnectAfter();
}

void FieldBlockBoard::SetSelectableBlock(int x, int y) {
  if (const auto view = GetBlock(x, y)) view->SetSelectable();
}

void FieldBlockBoard::SetSelectableBlocks(const BlockList& blocks) {
  for (const BlockPtr& block : blocks) SetSelectableBlock(block->Position.X, block->Position.Y);
}

void FieldBlockBoard::SetUnselectable(const BlockList& unselectableBlocks) {
  for (const BlockPtr& block : unselectableBlocks) {
    if (const auto view = table.At(block->Position)) view->SetUnselectable();
  }
}

void FieldBlockBoard::SetNormalBlock(int x, int y) {
  if (const auto view = GetBlock(x, y)) view->SetNormal();
}

void FieldBlockBoard::SetNormal() {
  // Runs over the views and not the table, so hidden ones are reset as well. The start point keeps
  // its light and loses only its links.
  for (const Ref<FieldBlock>& view : fieldBlocks) view->SetNormal();
}

void FieldBlockBoard::VanishBlock(int x, int y) {
  if (const auto view = GetBlock(x, y)) view->Vanish();
}

void FieldBlockBoard::Connection(PuzzleBoardPoint from, PuzzleBoardPoint to) {
  if (const auto view = table.At(from)) view->Connect(to);
}

void FieldBlockBoard::DisConnection(PuzzleBoardPoint from, PuzzleBoardPoint to) {
  if (const auto view = table.At(from)) view->DisConnect(to);
}

void FieldBlockBoard::SetShadow(bool flag, int x, int y) {
  if (const auto view = GetBlock(x, y)) view->SetBlack(flag);
}

void FieldBlockBoard::SetShadow(bool flag, PuzzleBoardPoint point, Size size) {
  // Each cell is looked up by itself, so the parts of the area that have no block are skipped.
  for (const PuzzleBoardPoint cell : PuzzleBoardRect(point.X, point.Y, size.Width, size.Height).GetPoints()) {
    SetShadow(flag, cell.X, cell.Y);
  }
}

void FieldBlockBoard::SetShadows(bool flag) {
  for (const Ref<FieldBlock>& view : fieldBlocks) view->SetBlack(flag);
}

void FieldBlockBoard::SetCharacterShadows() {
  const FieldPtr& field = SessionOf(*this).Battle.Field;
  // Without a field there are no characters to shade under.
  if (!field) return;
  // Uses the whole size, so a character of 2 by 2 cells shades up to four blocks. Call
  // SetShadows(false) first if the shade of cells that a character has left should go.
  for (const CharacterPtr& enemy : field->Enemies) SetShadow(true, enemy->Position, enemy->Size);
  for (const CharacterPtr& npc : field->NonPlayerCharacters) SetShadow(true, npc->Position, npc->Size);
}

}  // namespace Vantle
