// The board's rules for the route being drawn: adding a block, taking the last one back, abandoning the route, and
// removing it after the walk; and what adding a block would do, asked without adding it. The moves change the battle,
// and run only under a phase, as part of the command that asks for them (flow/commands).
#pragma once

#include <memory>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/rules/board/board_payloads.h"

namespace Vantle {

// What a selection would do, on the battle as it stands.
struct SelectionPreview {
  bool MayRun = false;  // The cell holds a block that the route does not hold yet.
  BlockList Route;      // The route with the block added.
  BlockList Reach;      // The blocks that could follow it.
  MobilityMap Mobility{PuzzleBlockGetMobilePointsService::UNSELECT};
  CharacterList Targets;  // The enemies that the party would reach from the cell.
};

namespace BoardMoves {

std::shared_ptr<SelectBlockPayload> Select(Battle& battle, PuzzleBoardPoint cell, const ForcedRoute& forceRoot,
                                           bool isUseCBall);
SelectionPreview PreviewSelect(const Battle& battle, PuzzleBoardPoint cell, const ForcedRoute& forceRoot);
// Null unless two blocks are selected: the player's own cell is never taken back this way.
std::shared_ptr<DeselectBlockPayload> Deselect(Battle& battle, const ForcedRoute& forceRoot, bool isUseCBall);
std::shared_ptr<ClearSelectBlockPayload> ClearSelection(Battle& battle);
// Null when nothing is selected.
std::shared_ptr<RemoveBlockPayload> RemoveSelectedBlocks(Battle& battle);
// How the board stands when the battle starts, for the view. Changes nothing.
std::shared_ptr<InitialPlacementBlockPayload> InitialPlacement(const Battle& battle);

}  // namespace BoardMoves
}  // namespace Vantle
