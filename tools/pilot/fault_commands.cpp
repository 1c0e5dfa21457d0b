// The command that plants a fault in the running game, to see that the player is told and can go on.
#include "base/planted_fault.h"
#include "base/require.h"
#include "pilot/pilot.h"

namespace Vantle::Piloting {

// fail-next reply | download | battle | routine: the next place of that kind throws once. The error that it brings is
// expected: the script fails if it is never logged, not because it is.
PILOT_COMMAND(FailNext, "fail-next") {
  FaultKind kind{};
  Require(PlantedFaults::Parse(command.At(0).Text, kind), "fail-next takes reply, download, battle or routine");
  PlantedFaults::Plant(kind);
  pilot.AllowError(PlantedFaults::TextOf(kind), true);
}

}  // namespace Vantle::Piloting
