// The battle screen's way to the board: drawing a route, abandoning it, and removing it after the walk. Each builds
// its command and issues it (flow/commands).
#pragma once

#include <memory>

#include "battle/rules/battle_types.h"
#include "battle/rules/board/board_payloads.h"

namespace Vantle {

struct BattleSession;

class SelectBlockService {
 public:
  explicit SelectBlockService(BattleSession& session) : session(&session) {}

  std::shared_ptr<SelectBlockPayload> Select(int x, int y, const ForcedRoute& forceRoot, bool isUseCBall) const;

 private:
  BattleSession* session;
};

class DeselectBlockService {
 public:
  explicit DeselectBlockService(BattleSession& session) : session(&session) {}

  // Null unless two blocks are selected: the player's own cell is never taken back this way.
  std::shared_ptr<DeselectBlockPayload> Deselect(const ForcedRoute& forceRoot, bool isUseCBall) const;

 private:
  BattleSession* session;
};

class ClearSelectBlockService {
 public:
  explicit ClearSelectBlockService(BattleSession& session) : session(&session) {}

  std::shared_ptr<ClearSelectBlockPayload> Clear() const;

 private:
  BattleSession* session;
};

class RemoveBlockService {
 public:
  explicit RemoveBlockService(BattleSession& session) : session(&session) {}

  // Null when nothing is selected.
  std::shared_ptr<RemoveBlockPayload> RemoveSelectedBlock() const;

 private:
  BattleSession* session;
};

}  // namespace Vantle
