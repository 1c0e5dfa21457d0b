// The battle screen's way to the board: drawing a route, abandoning it, and removing it after the walk.
#pragma once

#include <memory>

#include "battle/rules/board/board_payloads.h"

namespace Vantle {

class SelectBlockService {
 public:
  std::shared_ptr<SelectBlockPayload> Select(int x, int y, const ForcedRoute& forceRoot, bool isUseCBall) const;
};

class DeselectBlockService {
 public:
  // Null unless two blocks are selected: the player's own cell is never taken back this way.
  std::shared_ptr<DeselectBlockPayload> Deselect(const ForcedRoute& forceRoot, bool isUseCBall) const;
};

class ClearSelectBlockService {
 public:
  std::shared_ptr<ClearSelectBlockPayload> Clear() const;
};

class RemoveBlockService {
 public:
  // Null when nothing is selected.
  std::shared_ptr<RemoveBlockPayload> RemoveSelectedBlock() const;
};

class InitialPlacementBlockService {
 public:
  std::shared_ptr<InitialPlacementBlockPayload> Start() const;
};

}  // namespace Vantle
