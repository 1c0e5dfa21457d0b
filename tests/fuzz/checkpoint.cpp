// The battle checkpoint on disk, resumed and played for three turns.
#include "fuzz_target.h"

namespace Vantle {

std::vector<FormatFeed> Fuzz::Feeds() { return {CheckpointFeed()}; }

}  // namespace Vantle
