// The player's two phases: what is underfoot at the start of the turn, and the walk along the route.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/flow/turn/turn_payloads.h"

namespace Vantle {

struct BattleSession;

class PlayerTurnStartService {
 public:
  explicit PlayerTurnStartService(BattleSession& session) : session(&session) {}

  std::shared_ptr<PlayerTurnPayload> Execute() const;

 private:
  BattleSession* session;
};

class PlayerTurnService {
 public:
  // A sleeping player's route is not walked, and may be empty.
  PlayerTurnService(BattleSession& session, std::vector<PuzzleBoardPoint> cells, bool useCBall)
      : session(&session), route(std::move(cells)), isUseCBall(useCBall) {}

  std::shared_ptr<PlayerTurnPayload> Execute() const;

 private:
  BattleSession* session;
  std::vector<PuzzleBoardPoint> route;
  bool isUseCBall;
};

}  // namespace Vantle
