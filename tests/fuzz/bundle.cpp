// Whole bundles of the sample game, opened and loaded: an enemy's, a member's and a story's.
#include "fuzz_target.h"

namespace Vantle {

std::vector<FormatFeed> Fuzz::Feeds() {
  return {BundleFeed("enemy000001.zip"), BundleFeed("character000001.zip"), BundleFeed("story000001.zip")};
}

}  // namespace Vantle
