// One coloured block of the board, and the rule that colours new ones.
#pragma once

#include <utility>
#include <vector>

#include "base/fields.h"
#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_point.h"
#include "core/enums/shared_enums.h"

namespace Vantle {

struct PuzzleBlock {
  PuzzleBlock() = default;
  PuzzleBlock(int id, Vantle::Attribute attribute, int x, int y) : Id(id), Attribute(attribute), Position(x, y) {}

  void SetAttribute(Vantle::Attribute attribute) { Attribute = attribute; }
  void SetPosition(int x, int y) { Position.Set(x, y); }
  void SetY(int y) { Position.Y = y; }

  // Whether the block lies under the other's footprint.
  bool IsExistsCharacter(const CharacterPtr& character) const;
  bool IsExistsBarricade(const BarricadePtr& barricade) const;
  bool IsExistsGimmick(const GimmickPtr& gimmick) const;

  int Id = 0;  // 1 to 63. A removed block comes back as a new one and keeps its id.
  Vantle::Attribute Attribute = Vantle::Attribute::None;
  PuzzleBoardPoint Position;
  VANTLE_FIELDS(Id, Attribute, Position)
};

class PuzzleBlockFactory {
 public:
  BlockPtr Create(int id, Attribute attribute, int x, int y) const;
};

// What the tutorial fixes for the blocks of a wave's opening board (turn 0), or of the refill in a turn: attribute
// numbers that take the place of random draws, as far as they reach. Read into the battle when it is set up, so that
// no phase reads the tutorial's state.
struct ReservedBlocks {
  int Wave = 0;
  int Turn = 0;
  std::vector<float> Attributes;
};
using ReservedBlockList = std::vector<ReservedBlocks>;

class PuzzleBlockAttributeSpecification {
 public:
  PuzzleBlockAttributeSpecification() = default;
  explicit PuzzleBlockAttributeSpecification(std::vector<Attribute> attributes) : Attributes(std::move(attributes)) {}

  // The first of `reserved` for this wave and turn; otherwise empty.
  static std::vector<float> ReservedFor(const ReservedBlockList& reserved, int waveNumber, int turn);

  // Attribute numbers that take the place of random draws, as far as they reach.
  void SetReserveList(std::vector<float> reserveList) { mReserveList = std::move(reserveList); }
  void ClearReserveList() { mReserveList.clear(); }
  // Draws from `random`, the generator of the battle that the board belongs to, where no reserved number reaches.
  Attribute DecideAttribute(RandomGenerator& random, int index) const;

  std::vector<Attribute> Attributes;
  VANTLE_FIELDS(Attributes, mReserveList)

 private:
  std::vector<float> mReserveList;
};

}  // namespace Vantle
