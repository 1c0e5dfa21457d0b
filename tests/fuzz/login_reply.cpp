// The login reply, set up into every store of the player's.
#include "fuzz_target.h"

namespace Vantle {

std::vector<FormatFeed> Fuzz::Feeds() { return {LoginReplyFeed()}; }

}  // namespace Vantle
