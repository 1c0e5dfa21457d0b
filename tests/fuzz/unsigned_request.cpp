// A request to the stand-in server with its authorization as it came.
#include "fuzz_target.h"

namespace Vantle {

std::vector<FormatFeed> Fuzz::Feeds() { return {ServerRequestFeed(false)}; }

}  // namespace Vantle
