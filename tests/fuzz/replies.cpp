// The reply of any JSON endpoint, by its path.
#include "fuzz_target.h"

namespace Vantle {

std::vector<FormatFeed> Fuzz::Feeds() { return {ReplyFeed()}; }

}  // namespace Vantle
