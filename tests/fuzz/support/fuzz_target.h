// A fuzz target is a list of feeds, made once before the first input. With one feed it gets the whole input; with
// several, the first byte picks the feed and the rest is its input.
#pragma once

#include <vector>

#include "robust/support/feeds.h"

namespace Vantle::Fuzz {

// Each target's file defines it.
std::vector<FormatFeed> Feeds();

}  // namespace Vantle::Fuzz
