// The area-start reply, built into a battle and played for three turns.
#include "fuzz_target.h"

namespace Vantle {

std::vector<FormatFeed> Fuzz::Feeds() { return {AreaStartReplyFeed()}; }

}  // namespace Vantle
