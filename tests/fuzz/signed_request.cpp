// A request to the stand-in server from a logged-in client that signs whatever it sends.
#include "fuzz_target.h"

namespace Vantle {

std::vector<FormatFeed> Fuzz::Feeds() { return {ServerRequestFeed(true)}; }

}  // namespace Vantle
