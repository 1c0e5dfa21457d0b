// A wave's layout within the area-start reply, built into the field and played for three turns.
#include "fuzz_target.h"

namespace Vantle {

std::vector<FormatFeed> Fuzz::Feeds() { return {WaveLayoutFeed()}; }

}  // namespace Vantle
