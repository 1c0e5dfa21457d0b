// The 63 block views, found by cell or by id. It shows what it is told and decides nothing.
#pragma once

#include <vector>

#include "battle/view/field/cell_table.h"
#include "battle/view/field/field_block.h"

namespace Vantle {

// An operation on a cell that has no block does nothing.
class FieldBlockBoard : public Component {
 public:
  static constexpr int BlockSpaceX = 5;
  static constexpr int BlockSpaceY = 5;

  void Bind(Binder& bind) override;

  void Initialize();
  // Once a wave. The unused blocks are those under barricades.
  void SetBlock(const BlockList& blocks, const BlockList& unusedBlocks);
  // Lifts the blocks above the board, ready to drop.
  void SetInitialPlacement(const BlockList& blocks);
  // After the rules have moved blocks.
  void UpdateTable();

  Ref<FieldBlock> GetBlock(int x, int y) const { return table.At({x, y}); }
  Ref<FieldBlock> GetBlock(int id) const;

  void SetStartPoint(int x, int y);
  void SelectBlock(const BlockPtr& current, const BlockPtr& before);
  void DeselectBlock(const BlockPtr& block);
  void DeselectBlock(int x, int y);
  void ReselectBlock(int x, int y);
  void SetSelectableBlock(int x, int y);
  void SetSelectableBlocks(const BlockList& blocks);
  void SetUnselectable(const BlockList& unselectableBlocks);
  void SetNormalBlock(int x, int y);
  void SetNormal();
  void VanishBlock(int x, int y);

  void Connection(PuzzleBoardPoint from, PuzzleBoardPoint to);
  void DisConnection(PuzzleBoardPoint from, PuzzleBoardPoint to);
  void MoveDisConnection(PuzzleBoardPoint from, PuzzleBoardPoint to) { DisConnection(from, to); }

  void SetShadow(bool flag, int x, int y);
  void SetShadow(bool flag, PuzzleBoardPoint point, Size size);
  void SetShadows(bool flag);
  // Darkens the cells under enemies and NPCs. It lightens none.
  void SetCharacterShadows();

 private:
  Ref<FieldBlockImageContainer> imageContainer;
  std::vector<Ref<FieldBlock>> fieldBlocks;
  CellTable<FieldBlock> table;
};

}  // namespace Vantle
