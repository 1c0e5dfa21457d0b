// The grid of blocks, the route being drawn on it, and the fall and refill after a route is removed.
#pragma once

#include <functional>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/rules/board/board_grid.h"
#include "battle/rules/board/puzzle_block.h"

namespace Vantle {

class PuzzleBoard {
 public:
  PuzzleBoard() = default;
  PuzzleBoard(PuzzleBlockAttributeSpecification specification, BlockList blocks, BlockList unusedBlocks);

  // The same blocks with fresh lookup tables and no selection. A board read from a checkpoint works only through this.
  BoardPtr Clone() const;
  // Everything as it stands, selection and all, with each block replaced by what `copyOf` gives for it.
  BoardPtr CopyWith(const std::function<BlockPtr(const BlockPtr&)>& copyOf) const;

  // Null off the board, under a barricade, and between a removal and its refill.
  BlockPtr GetBlock(PuzzleBoardPoint point) const;
  BlockPtr GetBlock(int x, int y) const { return GetBlock(PuzzleBoardPoint(x, y)); }
  BlockList GetBlocks(const std::vector<PuzzleBoardPoint>& points) const;
  // The up to eight neighbours, row by row.
  BlockList GetAdjacentBlocks(int x, int y) const;
  // The blocks of a column from the top, and the rows of its emptied cells.
  BlockList GetVerticalBlocks(int x) const;
  std::vector<int> GetRemovedVerticalBlocksNumber(int x) const;

  // Appends to the route without testing the route rules. Throws for a cell without a block.
  BlockPtr Select(int x, int y);
  void Deselect();
  // Cuts the route so that it keeps the blocks before `index`.
  void ReleaseSelectedBlocks(int index);

  static BlockList CreateSameAttributeList(BlockList origin, Attribute attribute);
  static void RemoveCharacterExistBlock(BlockList& list, const CharacterList& characters);
  static void RemoveBarricadeExistBlock(BlockList& list, const BarricadeList& barricades);
  static void RemoveBuildingGimmickExistBlock(BlockList& list, const GimmickList& gimmicks);

  // The three steps after a walk, in this order. The block under the player, at (x, y), neither goes nor falls.
  void RemoveSelectedBlocks(int x, int y);
  // Returns every block of the columns that lost some.
  BlockList PackBloacks(int x, int y);
  // Puts the removed blocks back into the emptied cells with new attributes, and returns them.
  BlockList SetNewBlocks(RandomGenerator& random, std::vector<float> blockAttributeList);

  BlockList Blocks;
  BlockList UnusedBlocks;    // Those under barricades.
  BlockList SelectedBlocks;  // The route, starting with the block under the player.
  VANTLE_FIELDS(Blocks, UnusedBlocks, attributeSpecification)

 private:
  void DropColumn(int x, const BlockList& column, PuzzleBoardPoint playerCell);

  BoardGrid<BlockPtr> table;
  BoardGrid<BlockPtr> unusedTable;
  BlockList removedBlocks;
  std::vector<int> spacedColumns;
  PuzzleBlockAttributeSpecification attributeSpecification;
};

class PuzzleBoardFactory {
 public:
  // The rule's reserved list serves this first filling only: the board keeps the rule without it.
  // Draws from `random`, the generator of the battle that the board is for.
  BoardPtr Create(RandomGenerator& random, PuzzleBlockAttributeSpecification attributeSpecification,
                  const BarricadeList& barricades) const;
  // The opening board of a wave of `battle`: all four attributes, and whatever blocks are reserved for it.
  BoardPtr CreateForWave(Battle& battle, int waveNumber, const BarricadeList& barricades) const;
  bool IsExistBarricade(PuzzleBoardPoint point, const BarricadeList& barricades) const;
};

class PuzzleBoardRepository {
 public:
  explicit PuzzleBoardRepository(Battle& battle) : battle(&battle) {}

  // Throws while another board is stored.
  void Set(BoardPtr board);
  BoardPtr Find() const;
  void Clear();

 private:
  Battle* battle;
};

}  // namespace Vantle
