// The battle screen's way to the board: drawing a route, abandoning it, and removing it after the walk.
#pragma once

#include <memory>

#include "battle/rules/battle_types.h"
#include "battle/rules/board/board_payloads.h"

namespace Vantle {

class SelectBlockService {
 public:
  explicit SelectBlockService(Battle& battle) : battle(&battle) {}

  std::shared_ptr<SelectBlockPayload> Select(int x, int y, const ForcedRoute& forceRoot, bool isUseCBall) const;

 private:
  Battle* battle;
};

class DeselectBlockService {
 public:
  explicit DeselectBlockService(Battle& battle) : battle(&battle) {}

  // Null unless two blocks are selected: the player's own cell is never taken back this way.
  std::shared_ptr<DeselectBlockPayload> Deselect(const ForcedRoute& forceRoot, bool isUseCBall) const;

 private:
  Battle* battle;
};

class ClearSelectBlockService {
 public:
  explicit ClearSelectBlockService(Battle& battle) : battle(&battle) {}

  std::shared_ptr<ClearSelectBlockPayload> Clear() const;

 private:
  Battle* battle;
};

class RemoveBlockService {
 public:
  explicit RemoveBlockService(Battle& battle) : battle(&battle) {}

  // Null when nothing is selected.
  std::shared_ptr<RemoveBlockPayload> RemoveSelectedBlock() const;

 private:
  Battle* battle;
};

class InitialPlacementBlockService {
 public:
  explicit InitialPlacementBlockService(Battle& battle) : battle(&battle) {}

  std::shared_ptr<InitialPlacementBlockPayload> Start() const;

 private:
  Battle* battle;
};

}  // namespace Vantle
