// Writes a track as a 16-bit WAV file.
#pragma once

#include <ostream>

#include "mixer.h"

namespace Vantle::Synth {

// One channel is the mean of the two.
void WriteWav(const Track& track, int rate, int channels, std::ostream& out);

}  // namespace Vantle::Synth
