// One service for each phase of a turn, in the order of the phases. Each plays its phase out in memory and asks
// WaveAdvanceService what that did to the battle. The gimmicks' phase lies between the NPCs' and the enemies'.
#pragma once

#include <memory>
#include <vector>

#include "battle/flow/turn/turn_payloads.h"

namespace Vantle {

// Every enemy, then every NPC, chooses its skill for the turn.
class TurnStartActService {
 public:
  void Act() const;
};

// The floor gimmicks and the item under the player take effect.
class PlayerActStartService {
 public:
  std::shared_ptr<PlayerTurnPayload> Start() const;
};

class PlayerActService {
 public:
  // The route starts on the player's cell. Null for an empty one.
  std::shared_ptr<PlayerTurnPayload> Move(const std::vector<PuzzleBoardPoint>& route, bool isUseCBall) const;
  // In place of a route while the player sleeps.
  std::shared_ptr<PlayerTurnPayload> Sleeping() const;
};

class NonPlayerCharacterActService {
 public:
  std::shared_ptr<NpcActPayload> Act() const;
};

class EnemyActService {
 public:
  std::shared_ptr<EnemyActPayload> Act() const;
};

// Counts the turn, warns when three are left, and deals the penalty when none is.
class TurnEndActService {
 public:
  std::shared_ptr<TurnActPayload> Act() const;
};

}  // namespace Vantle
