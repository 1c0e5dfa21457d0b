// Marked-up text, parsed, laid out and escaped.
#include "fuzz_target.h"

namespace Vantle {

std::vector<FormatFeed> Fuzz::Feeds() { return {MarkedUpTextFeed()}; }

}  // namespace Vantle
