// The master download as the server sends it, decoded into the stores and played in a battle.
#include "fuzz_target.h"

namespace Vantle {

std::vector<FormatFeed> Fuzz::Feeds() { return {MasterReplyFeed()}; }

}  // namespace Vantle
