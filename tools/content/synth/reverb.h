// The echo of a small hall.
#pragma once

#include "mixer.h"

namespace Vantle::Synth {

// Lengthens the track by the echo's tail. `wet` is the echo's share of the level.
void AddReverb(float wet, int rate, Track& track);

}  // namespace Vantle::Synth
