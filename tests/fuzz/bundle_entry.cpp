// One entry of a bundle, a layout template or a picture, in an otherwise whole zip file.
#include "fuzz_target.h"

namespace Vantle {

std::vector<FormatFeed> Fuzz::Feeds() { return BundleEntryFeeds(); }

}  // namespace Vantle
