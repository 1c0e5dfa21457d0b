// vantle-synth: renders one clip from standard input to a WAV file on standard output.
// The input is "rate channels peak reverb loopSeconds" (0 for no loop), then the fields of a Partial for each partial.
#include <cstdlib>
#include <iostream>

#include "mixer.h"
#include "reverb.h"
#include "wav.h"

using namespace Vantle::Synth;

namespace {

bool Read(Partial& p) {
  return static_cast<bool>(std::cin >> p.Start >> p.Length >> p.Frequency >> p.EndFrequency >> p.Gain >> p.Attack >>
                           p.Decay >> p.Release >> p.Pan >> p.Vibrato >> p.NoiseQ);
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  int rate = 0;
  int channels = 0;
  float peak = 0;
  float reverb = 0;
  double loopSeconds = 0;
  std::cin >> rate >> channels >> peak >> reverb >> loopSeconds;

  Track track;
  for (Partial partial; Read(partial);) Mix(partial, rate, track);
  if (!std::cin.eof() || track.empty()) {
    std::cerr << "vantle-synth: the input is not a list of partials\n";
    return EXIT_FAILURE;
  }
  AddReverb(reverb, rate, track);
  if (loopSeconds > 0) {
    FoldIntoLoop(static_cast<size_t>(loopSeconds * rate), track);
  } else {
    TrimSilence(track);
  }
  Normalise(peak, track);
  WriteWav(track, rate, channels, std::cout);
  return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}
