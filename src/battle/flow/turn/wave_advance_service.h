// The check that ends every phase: has the player fallen, is the wave cleared, and what follows it?
#pragma once

#include "battle/rules/battle_types.h"
#include "core/enums/battle_enums.h"

namespace Vantle {

class WaveCompleteSpecification {
 public:
  bool IsCompleted(const PuzzleField& field) const;
};

class WaveAdvanceService {
 public:
  // Any answer but None has written a checkpoint. After Advance the stores hold the next wave's field and board.
  WaveAdvanceStatus Advance(bool isTurnEnd) const;
};

}  // namespace Vantle
