// The command that fails the device's storage under the running game, as a full or read-only disk would.
#include <cerrno>

#include "base/files.h"
#include "pilot/pilot.h"

namespace Vantle::Piloting {

// storage full | read-only | ok: from now on, across restarts, writes fail with ENOSPC or EROFS, or succeed again.
PILOT_COMMAND(FailStorage, "storage") {
  const std::string& state = command.At(0).Text;
  Require(state == "full" || state == "read-only" || state == "ok", "storage takes full, read-only or ok");
  Files::SetWriteFault(state == "full" ? ENOSPC : state == "read-only" ? EROFS : 0);
}

}  // namespace Vantle::Piloting
