// The player's two phases: what is underfoot at the start of the turn, and the walk along the route.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/flow/turn/turn_payloads.h"

namespace Vantle {

class PlayerTurnStartService {
 public:
  std::shared_ptr<PlayerTurnPayload> Execute() const;
};

class PlayerTurnService {
 public:
  // A sleeping player's route is not walked, and may be empty.
  PlayerTurnService(std::vector<PuzzleBoardPoint> cells, bool useCBall)
      : route(std::move(cells)), isUseCBall(useCBall) {}

  std::shared_ptr<PlayerTurnPayload> Execute() const;

 private:
  std::vector<PuzzleBoardPoint> route;
  bool isUseCBall;
};

}  // namespace Vantle
