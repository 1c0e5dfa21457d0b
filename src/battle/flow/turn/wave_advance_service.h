// The check that ends every phase: has the player fallen, is the wave cleared, and what follows it?
#pragma once

#include "battle/rules/battle_types.h"
#include "core/enums/battle_enums.h"

namespace Vantle {

struct BattleSession;

class WaveCompleteSpecification {
 public:
  bool IsCompleted(const PuzzleField& field) const;
};

// The check itself, as a phase runs it (the wave-advance command).
WaveAdvanceStatus JudgeWave(BattleSession& session);

class WaveAdvanceService {
 public:
  explicit WaveAdvanceService(BattleSession& session) : session(&session) {}

  // Any answer but None writes a checkpoint at the end of the phase. After Advance the battle holds the next wave's
  // field and board.
  WaveAdvanceStatus Advance(bool isTurnEnd) const;

 private:
  BattleSession* session;
};

}  // namespace Vantle
