// A tutorial script, run page by page and asked for its battle steps.
#include "fuzz_target.h"

namespace Vantle {

std::vector<FormatFeed> Fuzz::Feeds() { return {TutorialScriptFeed()}; }

}  // namespace Vantle
