// The player's save file on disk.
#include "fuzz_target.h"

namespace Vantle {

std::vector<FormatFeed> Fuzz::Feeds() { return {SaveFileFeed()}; }

}  // namespace Vantle
