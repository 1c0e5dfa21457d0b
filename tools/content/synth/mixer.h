// Adds up sine tones and bands of noise on a stereo track.
#pragma once

#include <cstddef>
#include <vector>

namespace Vantle::Synth {

struct Frame {
  float Left = 0;
  float Right = 0;
};

using Track = std::vector<Frame>;

// Times are in seconds and frequencies in hertz.
struct Partial {
  float Start = 0;
  float Length = 0;
  float Frequency = 0;
  float EndFrequency = 0;
  float Gain = 0;
  float Attack = 0;
  float Decay = 0;    // To 1/e; 0 holds the level.
  float Release = 0;  // The fade that follows Length.
  float Pan = 0;      // From -1, left, to 1.
  float Vibrato = 0;  // As a share of the frequency.
  float NoiseQ = 0;   // Above 0 this is noise, through a band-pass of that sharpness.
};

void Mix(const Partial& partial, int rate, Track& track);
// Lays whatever sounds beyond `frames` over the beginning, so that the track loops without a seam.
void FoldIntoLoop(size_t frames, Track& track);
void TrimSilence(Track& track);
void Normalise(float peak, Track& track);

}  // namespace Vantle::Synth
