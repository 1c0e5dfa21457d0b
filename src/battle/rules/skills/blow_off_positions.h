// The geometry of a push: which way a character is blown, and how far it gets.
#pragma once

#include <utility>

#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/size.h"

namespace Vantle {

struct BlowOffData {
  explicit BlowOffData(CharacterPtr character) : Character(std::move(character)) {}

  // Finds the closest pair of cells between the character and the pusher's footprint.
  void CalculateDistance(PuzzleBoardPoint point, Size size);

  CharacterPtr Character;
  float Distance = 0.0f;
  PuzzleBoardPoint CharacterPosition;
  // The pusher's cell of the closest pair.
  PuzzleBoardPoint TargetPosition;
};

class GetBlowOffMovePositionService {
 public:
  enum class MoveState : int {
    NotAdvanced = -1,  // The push ends before the cell.
    Stop = 0,          // The push ends on the cell.
    Advanced = 1,
  };

  explicit GetBlowOffMovePositionService(FieldPtr puzzleField) : mPuzzleField(std::move(puzzleField)) {}

  // The character's cell after a push of up to `moveCount` cells. The character is not moved.
  PuzzleBoardPoint Calculate(const BlowOffData& data, int moveCount) const;

  // Signed: negative to the left and upwards.
  int GetMoveLeftCount(const BlowOffData& data, int maxMoveCount) const {
    return -CountSteps(data, -1, 0, maxMoveCount);
  }
  int GetMoveRightCount(const BlowOffData& data, int maxMoveCount) const {
    return CountSteps(data, 1, 0, maxMoveCount);
  }
  int GetMoveUpCount(const BlowOffData& data, int maxMoveCount) const { return -CountSteps(data, 0, -1, maxMoveCount); }
  int GetMoveDownCount(const BlowOffData& data, int maxMoveCount) const { return CountSteps(data, 0, 1, maxMoveCount); }

  MoveState IsMove(const CharacterPtr& target, PuzzleBoardPoint point) const;

 private:
  int CountSteps(const BlowOffData& data, int stepX, int stepY, int maxMoveCount) const;

  FieldPtr mPuzzleField;
};

}  // namespace Vantle
