// Which blocks may extend the route being drawn, and which it could still reach at all.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/rules/board/board_grid.h"

namespace Vantle {

// The only cells that the tutorial lets a route use; absent when the route is free.
using ForcedRoute = std::optional<std::vector<PuzzleBoardPoint>>;

// One state of PuzzleBlockGetMobilePointsService for each cell. The view darkens those below 0.
using MobilityMap = BoardGrid<int>;

// How many blocks the route of a paralysed player may hold, the one it starts on included. None without paralysis.
std::optional<int> ParalysisRouteLimit(const InGameCharacterData& player);

class PuzzleBlockExtractService {
 public:
  // The blocks that may follow the one at that cell.
  BlockList Extract(int columnNum, int rowNum, const std::shared_ptr<InGameStatus>& inGameStatus,
                    const BoardPtr& puzzleBoard, const FieldPtr& puzzleField,
                    const CharacterPtr& playerCharacter) const;
  // The same for a route that is not drawn on the board: the blocks that may follow its last one.
  BlockList Extract(PuzzleBoardPoint cell, const BlockList& route, const InGameStatus& inGameStatus,
                    const PuzzleBoard& puzzleBoard, const PuzzleField& puzzleField,
                    const InGameCharacterData& playerCharacter) const;
};

class PuzzleBlockGetMobilePointsService {
 public:
  static constexpr int NOTMOVE = -2;
  static constexpr int UNSELECT = -1;
  static constexpr int SELECTED = 0;
  static constexpr int MOBILE = 1;

  explicit PuzzleBlockGetMobilePointsService(const Battle& battle) : battle(&battle) {}

  // For the current selection of the battle's board.
  MobilityMap Calculate(const ForcedRoute& forceRoot = std::nullopt);
  // For a route that may not be the one drawn: what a look-ahead asks of a selection that it does not make.
  MobilityMap Calculate(const BlockList& route, const ForcedRoute& forceRoot);

 private:
  void GetMobilePositionsByCBall();
  void GetMobilePositionsFirstStep(const InGameCharacterData& playerCharacter);
  void GetMobilePositionsScondOverStep(const PuzzleBoard& puzzleBoard, const BlockList& route);
  void MarkObstacles(const PuzzleField& puzzleField, const CharacterPtr& playerCharacter);
  void CheckBlock(const PuzzleBoard& puzzleBoard, const PuzzleBlock& reached);

  const Battle* battle;
  MobilityMap mobileBlocks{UNSELECT};
};

}  // namespace Vantle
