// Plays the battle in the stores with the auto-play planner, using skills when ready and joining emergency waves.
// After every phase it expects a sound field: a block or a barricade on each cell, everyone on the board and clear of
// each other, of buildings and of barricades, and hit points within their bounds.
#pragma once

#include "core/enums/battle_enums.h"

namespace Vantle {

// Until the wave changes or the battle is won or lost. None when it gets nowhere in hundreds of turns.
WaveAdvanceStatus AutoPlayWave();
WaveAdvanceStatus AutoPlayBattle();

}  // namespace Vantle
