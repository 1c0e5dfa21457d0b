// The command that fails the device's storage under the running game, as a full, read-only or failing disk would.
#include <cerrno>

#include "base/files.h"
#include "base/require.h"
#include "pilot/pilot.h"

namespace Vantle::Piloting {

// storage full | read-only | failing | unreadable | ok: from now on, across restarts, writes fail with ENOSPC, EROFS or
// EIO, or reads of files that exist fail with EIO while writes go on, or all succeed again.
PILOT_COMMAND(FailStorage, "storage") {
  static constexpr struct {
    const char* Name;
    int WriteFault;
    int ReadFault;
  } states[] = {
      {"full", ENOSPC, 0}, {"read-only", EROFS, 0}, {"failing", EIO, 0}, {"unreadable", 0, EIO}, {"ok", 0, 0}};
  const std::string& name = command.At(0).Text;
  for (const auto& state : states) {
    if (name != state.Name) continue;
    Files::SetWriteFault(state.WriteFault);
    Files::SetReadFault(state.ReadFault);
    return;
  }
  Require(false, "storage takes full, read-only, failing, unreadable or ok");
}

}  // namespace Vantle::Piloting
