/*
 * Passes the screen's board input on as commands issued on the shared session. Selecting comes
 * first: the other three commands name no cell and work on the selection that the session's battle
 * already holds.
 */
#include "battle/flow/turn/board_services.h"

#include "battle/flow/commands/battle_command.h"

namespace Vantle {

std::shared_ptr<SelectBlockPayload> SelectBlockService::Select(int x, int y, const ForcedRoute& forceRoot,
                                                               bool isUseCBall) const {
  return Issue(*session, SelectBlock{.Cell = {x, y}, .Forced = forceRoot, .IsUseCBall = isUseCBall});
}

std::shared_ptr<DeselectBlockPayload> DeselectBlockService::Deselect(const ForcedRoute& forceRoot,
                                                                     bool isUseCBall) const {
  return Issue(*session, DeselectBlock{.Forced = forceRoot, .IsUseCBall = isUseCBall});
}

std::shared_ptr<ClearSelectBlockPayload> ClearSelectBlockService::Clear() const {
  return Issue(*session, ClearSelection{});
}

// Meant for after the walk, which may have shortened the selection when a floor gimmick stopped
// the player.
std::shared_ptr<RemoveBlockPayload> RemoveBlockService::RemoveSelectedBlock() const {
  return Issue(*session, RemoveBlocks{});
}

}  // namespace Vantle
