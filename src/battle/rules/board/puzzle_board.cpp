/*
 * Keeps the blocks of a wave in lists and in two tables indexed by cell, one for blocks in play
 * and one for those under barricades. Select and Deselect grow and shrink the route. After a walk,
 * RemoveSelectedBlocks empties cells and notes their columns, PackBloacks lets the rest of those
 * columns fall, and SetNewBlocks reuses the removed objects to fill the gaps. The last two work
 * from the removedBlocks and spacedColumns that the first step leaves behind. The factory makes
 * the opening board, and the repository stores one board in the battle.
 */
#include "battle/rules/board/puzzle_board.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "base/require.h"
#include "battle/rules/battle.h"
#include "battle/rules/field/barricade_data.h"
#include "battle/rules/field/footprints.h"
#include "core/catalogues/all_attribute.h"

namespace Vantle {

PuzzleBoard::PuzzleBoard(PuzzleBlockAttributeSpecification specification, BlockList blocks, BlockList unusedBlocks)
    : Blocks(std::move(blocks)),
      UnusedBlocks(std::move(unusedBlocks)),
      attributeSpecification(std::move(specification)) {
  // The tables are built from each block's own Position, so positions have to be right before a
  // board is constructed.
  for (const auto& block : Blocks) table[Deref(block).Position] = block;
  for (const auto& block : UnusedBlocks) unusedTable[Deref(block).Position] = block;
}

// The new board shares the block objects with this one: a block moved through either board changes
// its position for both, but only the moving board's table follows.
BoardPtr PuzzleBoard::Clone() const {
  return std::make_shared<PuzzleBoard>(attributeSpecification, Blocks, UnusedBlocks);
}

// copyOf is called several times for one block, through the lists and again through the tables,
// and with null for empty cells. It has to return null for null and the same copy for the same
// block each time, or the lists and tables of the new board would hold different objects.
BoardPtr PuzzleBoard::CopyWith(const std::function<BlockPtr(const BlockPtr&)>& copyOf) const {
  const auto copyAll = [&](BlockList blocks) {
    for (auto& block : blocks) block = copyOf(block);
    return blocks;
  };
  // Copying the whole object first carries over spacedColumns and attributeSpecification, which
  // hold no blocks to replace.
  auto copy = std::make_shared<PuzzleBoard>(*this);
  copy->Blocks = copyAll(Blocks);
  copy->UnusedBlocks = copyAll(UnusedBlocks);
  copy->SelectedBlocks = copyAll(SelectedBlocks);
  copy->removedBlocks = copyAll(removedBlocks);
  for (const auto cell : AllBoardCells()) {
    copy->table[cell] = copyOf(table[cell]);
    copy->unusedTable[cell] = copyOf(unusedTable[cell]);
  }
  return copy;
}

BlockPtr PuzzleBoard::GetBlock(PuzzleBoardPoint point) const { return IsOnBoard(point) ? table[point] : nullptr; }

// Keeps one entry per point, null where GetBlock finds nothing; the two methods below strip the
// nulls.
BlockList PuzzleBoard::GetBlocks(const std::vector<PuzzleBoardPoint>& points) const {
  BlockList blocks;
  for (const auto point : points) blocks.push_back(GetBlock(point));
  return blocks;
}

BlockList PuzzleBoard::GetAdjacentBlocks(int x, int y) const {
  BlockList blocks = GetBlocks(PuzzleBoardRect(x - 1, y - 1, 3, 3).GetPoints());
  std::erase_if(blocks, [&](const BlockPtr& block) { return !block || block->Position.Equals(x, y); });
  return blocks;
}

BlockList PuzzleBoard::GetVerticalBlocks(int x) const {
  BlockList blocks = GetBlocks(PuzzleBoardRect(x, 1, 1, BoardRows).GetPoints());
  std::erase(blocks, nullptr);
  return blocks;
}

// A cell under a barricade is empty in table too, so unusedTable is checked to leave it out.
std::vector<int> PuzzleBoard::GetRemovedVerticalBlocksNumber(int x) const {
  std::vector<int> rows;
  for (int y = 1; y <= BoardRows; ++y) {
    if (!table[{x, y}] && !unusedTable[{x, y}]) rows.push_back(y);
  }
  return rows;
}

BlockPtr PuzzleBoard::Select(int x, int y) {
  BlockPtr block = GetBlock(x, y);
  if (!block) Fail(Format("block not exist. x={0} y={1}", x, y));
  SelectedBlocks.push_back(block);
  return block;
}

void PuzzleBoard::Deselect() {
  if (!SelectedBlocks.empty()) SelectedBlocks.pop_back();
}

void PuzzleBoard::ReleaseSelectedBlocks(int index) {
  if (index >= 0 && index < std::ssize(SelectedBlocks)) SelectedBlocks.resize(static_cast<std::size_t>(index));
}

// Here and in the three filters below the list must hold no null, since the tests dereference its
// entries.
BlockList PuzzleBoard::CreateSameAttributeList(BlockList origin, Attribute attribute) {
  std::erase_if(origin, [&](const BlockPtr& block) { return block->Attribute != attribute; });
  return origin;
}

void PuzzleBoard::RemoveCharacterExistBlock(BlockList& list, const CharacterList& characters) {
  for (const auto& character : characters) {
    std::erase_if(list, [&](const BlockPtr& block) { return block->IsExistsCharacter(character); });
  }
}

void PuzzleBoard::RemoveBarricadeExistBlock(BlockList& list, const BarricadeList& barricades) {
  for (const auto& barricade : barricades) {
    std::erase_if(list, [&](const BlockPtr& block) { return block->IsExistsBarricade(barricade); });
  }
}

void PuzzleBoard::RemoveBuildingGimmickExistBlock(BlockList& list, const GimmickList& gimmicks) {
  for (const auto& gimmick : gimmicks) {
    std::erase_if(list, [&](const BlockPtr& block) { return block->IsExistsGimmick(gimmick); });
  }
}

void PuzzleBoard::RemoveSelectedBlocks(int x, int y) {
  // Both lists start afresh, or the refill would count blocks of an earlier walk.
  removedBlocks.clear();
  spacedColumns.clear();
  for (const auto& block : SelectedBlocks) {
    const PuzzleBoardPoint cell = block->Position;
    // The player's block leaves the route but keeps its cell. Its column is noted only if another
    // block of that column goes.
    if (cell.Equals(x, y)) continue;
    table[cell] = nullptr;
    removedBlocks.push_back(block);
    if (std::ranges::find(spacedColumns, cell.X) == spacedColumns.end()) spacedColumns.push_back(cell.X);
  }
  // Columns are packed and refilled from left to right whatever way the route ran, and the
  // refill's reserved numbers are dealt out in that order.
  std::ranges::sort(spacedColumns);
  SelectedBlocks.clear();
}

BlockList PuzzleBoard::PackBloacks(int x, int y) {
  BlockList affected;
  for (const int columnX : spacedColumns) {
    const BlockList column = GetVerticalBlocks(columnX);
    DropColumn(columnX, column, {x, y});
    affected.insert(affected.end(), column.begin(), column.end());
  }
  return affected;
}

// Blocks keep their order, and fall past barricades and past the player.
void PuzzleBoard::DropColumn(int x, const BlockList& column, PuzzleBoardPoint playerCell) {
  PuzzleBoardPoint landing(x, BoardRows);
  // Going from the bottom up, each landing cell is at or below the block's own row and has already
  // been vacated. If the two lowest cells, B-1 and B, are emptied, the block at B-2 lands on B and
  // the one at B-3 on B-1.
  for (auto lowest = column.rbegin(); lowest != column.rend(); ++lowest) {
    const BlockPtr& block = *lowest;
    if (block->Position == playerCell) continue;
    while (unusedTable[landing] || landing == playerCell) --landing.Y;
    // Cleared before the landing cell is written: for a block that does not move both are the same
    // cell, and the reverse order would drop it from the table.
    table[block->Position] = nullptr;
    block->SetY(landing.Y);
    table[landing] = block;
    --landing.Y;
  }
}

BlockList PuzzleBoard::SetNewBlocks(RandomGenerator& random, std::vector<float> blockAttributeList) {
  attributeSpecification.SetReserveList(std::move(blockAttributeList));
  std::size_t next = 0;
  // The counter runs on across columns: with two gaps in the first column and one in the second,
  // the gaps take reserved numbers 0 and 1, then 2. Blocks are taken in route order, so an id is
  // not tied to a cell once refills begin.
  for (const int x : spacedColumns) {
    for (const int y : GetRemovedVerticalBlocksNumber(x)) {
      const BlockPtr& block = removedBlocks.at(next);
      block->SetPosition(x, y);
      block->SetAttribute(attributeSpecification.DecideAttribute(random, static_cast<int>(next)));
      table[block->Position] = block;
      ++next;
    }
  }
  attributeSpecification.ClearReserveList();
  return removedBlocks;
}

BoardPtr PuzzleBoardFactory::Create(RandomGenerator& random, PuzzleBlockAttributeSpecification attributeSpecification,
                                    const BarricadeList& barricades) const {
  BlockList blocks;
  BlockList unusedBlocks;
  for (int x = 1; x <= BoardColumns; ++x) {
    for (int y = 1; y <= BoardRows; ++y) {
      // A cell under a barricade takes an attribute too, so that reserved lists are indexed by block id.
      const int id = (x - 1) * BoardRows + y;
      // Ids run down one column after another, so the top cell of column 2 has id BoardRows + 1
      // and reads reserved index BoardRows.
      auto block = PuzzleBlockFactory().Create(id, attributeSpecification.DecideAttribute(random, id - 1), x, y);
      (IsExistBarricade({x, y}, barricades) ? unusedBlocks : blocks).push_back(std::move(block));
    }
  }
  attributeSpecification.ClearReserveList();
  return std::make_shared<PuzzleBoard>(std::move(attributeSpecification), std::move(blocks), std::move(unusedBlocks));
}

BoardPtr PuzzleBoardFactory::CreateForWave(Battle& battle, int waveNumber, const BarricadeList& barricades) const {
  PuzzleBlockAttributeSpecification attributes(AllAttribute::Get());
  attributes.SetReserveList(PuzzleBlockAttributeSpecification::ReservedFor(battle.ReservedBlocks, waveNumber, 0));
  return Create(battle.Random, std::move(attributes), barricades);
}

bool PuzzleBoardFactory::IsExistBarricade(PuzzleBoardPoint point, const BarricadeList& barricades) const {
  return OverlapsAny(barricades, point);
}

// The old board has to go through Clear before the next one can be stored.
void PuzzleBoardRepository::Set(BoardPtr board) {
  Require(battle->Board == nullptr, "puzzleBoad is not null");
  battle->Board = std::move(board);
}

BoardPtr PuzzleBoardRepository::Find() const { return battle->Board; }

void PuzzleBoardRepository::Clear() { battle->Board = nullptr; }

}  // namespace Vantle
