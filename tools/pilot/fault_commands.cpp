// The command that plants a fault in the running game, to see that the player is told and can go on.
#include "base/planted_fault.h"
#include "base/require.h"
#include "pilot/pilot.h"

namespace Vantle::Piloting {

// fail-next reply | take-in | show | download | battle | routine: the next place of that kind throws once. The error
// that it brings is expected: the script fails if it is never logged, not because it is. fail-next fade: the next fade
// of the whole screen covers it for one frame half-way, which logs nothing, for the checks of the screen to find.
PILOT_COMMAND(FailNext, "fail-next") {
  FaultKind kind{};
  Require(PlantedFaults::Parse(command.At(0).Text, kind),
          "fail-next takes reply, take-in, show, download, battle, routine or fade");
  PlantedFaults::Plant(kind);
  if (kind != FaultKind::Fade) pilot.AllowError(PlantedFaults::TextOf(kind), true);
}

}  // namespace Vantle::Piloting
