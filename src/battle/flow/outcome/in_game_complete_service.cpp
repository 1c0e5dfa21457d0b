/*
 * Ends the running battle by putting a freshly constructed, empty one in its place.
 */
#include "battle/flow/outcome/in_game_complete_service.h"

#include "battle/flow/information/navigation_messages.h"
#include "battle/rules/battle.h"

namespace Vantle {

void InGameCompleteService::Complete() const { RunningBattle() = Battle{}; }

}  // namespace Vantle
