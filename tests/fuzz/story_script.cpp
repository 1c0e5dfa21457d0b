// A story script from a bundle, played to its end by tapping.
#include "fuzz_target.h"

namespace Vantle {

std::vector<FormatFeed> Fuzz::Feeds() { return {StoryScriptFeed()}; }

}  // namespace Vantle
