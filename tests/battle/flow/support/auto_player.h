// Plays the battle in the stores with the auto-play planner, using skills when ready and joining emergency waves.
// After every phase it expects a sound field: a block or a barricade on each cell, everyone on the board and clear of
// each other, of buildings and of barricades, and hit points within their bounds.
#pragma once

#include <vector>

#include "core/board/puzzle_board_point.h"
#include "core/enums/battle_enums.h"

namespace Vantle {

// Selects the planned route as a finger would, so each of its steps must be one that the rules offer.
std::vector<PuzzleBoardPoint> DrawPlannedRoute(bool isUseCBall);

// Has the auto player take so many draws from MathUtil between any two phases, as the view does; 0 for none.
void DrawBetweenPhases(int draws);

// Until the wave changes or the battle is won or lost. None when it gets nowhere in hundreds of turns.
WaveAdvanceStatus AutoPlayWave();
WaveAdvanceStatus AutoPlayBattle();

}  // namespace Vantle
