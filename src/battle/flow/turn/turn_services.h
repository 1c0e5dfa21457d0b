// One service for each phase of a turn, in the order of the phases: each builds its command and issues it
// (flow/commands), which plays the phase out in memory and asks WaveAdvanceService what that did to the battle. The
// gimmicks' phase lies between the NPCs' and the enemies'.
#pragma once

#include <memory>
#include <vector>

#include "battle/flow/turn/turn_payloads.h"

namespace Vantle {

struct BattleSession;

// Every enemy, then every NPC, chooses its skill for the turn.
class TurnStartActService {
 public:
  explicit TurnStartActService(BattleSession& session) : session(&session) {}

  void Act() const;

 private:
  BattleSession* session;
};

// The floor gimmicks and the item under the player take effect.
class PlayerActStartService {
 public:
  explicit PlayerActStartService(BattleSession& session) : session(&session) {}

  std::shared_ptr<PlayerTurnPayload> Start() const;

 private:
  BattleSession* session;
};

class PlayerActService {
 public:
  explicit PlayerActService(BattleSession& session) : session(&session) {}

  // The route starts on the player's cell. Null for an empty one.
  std::shared_ptr<PlayerTurnPayload> Move(const std::vector<PuzzleBoardPoint>& route, bool isUseCBall) const;
  // In place of a route while the player sleeps.
  std::shared_ptr<PlayerTurnPayload> Sleeping() const;

 private:
  BattleSession* session;
};

class NonPlayerCharacterActService {
 public:
  explicit NonPlayerCharacterActService(BattleSession& session) : session(&session) {}

  std::shared_ptr<NpcActPayload> Act() const;

 private:
  BattleSession* session;
};

class EnemyActService {
 public:
  explicit EnemyActService(BattleSession& session) : session(&session) {}

  std::shared_ptr<EnemyActPayload> Act() const;

 private:
  BattleSession* session;
};

// Counts the turn, warns when three are left, and deals the penalty when none is.
class TurnEndActService {
 public:
  explicit TurnEndActService(BattleSession& session) : session(&session) {}

  std::shared_ptr<TurnActPayload> Act() const;

 private:
  BattleSession* session;
};

}  // namespace Vantle
