/*
 * Synthesises a stereo track by summing partials. Mix adds one sine or noise partial and lengthens
 * the track where needed; the other functions work on the finished sum. Folding and trimming
 * settle the length, and Normalise belongs after them, because folding adds samples together and
 * so changes the peak.
 */
#include "mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace Vantle::Synth {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float VibratoHertz = 5.5f;
// Serves as the level at which a decaying partial is cut off, as the share of the peak below which
// the end is trimmed, and as the smallest peak that Normalise divides by.
constexpr float Inaudible = 0.002f;
constexpr size_t SineSteps = 16384;

const std::array<float, SineSteps> SineTable = [] {
  std::array<float, SineSteps> table{};
  for (size_t i = 0; i < SineSteps; ++i) table[i] = std::sin(2 * Pi * static_cast<float>(i) / SineSteps);
  return table;
}();

float Sine(double turns) { return SineTable[static_cast<size_t>(turns * SineSteps) % SineSteps]; }

// White noise through a state-variable filter that stays stable while its frequency glides.
class NoiseBand {
 public:
  NoiseBand(float q, unsigned seed) : damping(1 / q), random(seed) {}

  float Next(float turnsPerFrame) {
    const float white = static_cast<float>(random() % 2001) / 1000 - 1;
    // The tangent runs off to infinity at half a turn per frame, hence the cap at 0.45.
    const float g = std::tan(Pi * std::min(turnsPerFrame, 0.45f));
    // Solves for the output with this frame's input already included, then moves both states on by
    // the trapezoidal rule. This keeps the filter stable while g changes.
    const float band = (bandState + g * (white - lowState)) / (1 + g * (g + damping));
    bandState = 2 * band - bandState;
    lowState += 2 * g * band;
    // A low band holds less of the noise's energy.
    return band * damping / std::sqrt(std::min(g, 1.0f));
  }

 private:
  float damping;
  std::minstd_rand random;
  float bandState = 0;
  float lowState = 0;
};

float Loudest(const Frame& frame) { return std::max(std::abs(frame.Left), std::abs(frame.Right)); }

float PeakOf(const Track& track) {
  float peak = 0;
  for (const Frame& frame : track) peak = std::max(peak, Loudest(frame));
  return peak;
}

}  // namespace

void Mix(const Partial& partial, int rate, Track& track) {
  const float tick = 1 / static_cast<float>(rate);
  // A sine near half the sample rate would alias, so it is skipped: at 44100 Hz the limit is 21168
  // Hz. Noise is exempt because its filter caps the frequency.
  if (partial.NoiseQ == 0 && std::max(partial.Frequency, partial.EndFrequency) * tick > 0.48f) return;
  const float seconds = partial.Length + partial.Release;
  const auto first = static_cast<size_t>(partial.Start / tick);
  const auto count = static_cast<size_t>(seconds / tick);
  track.resize(std::max(track.size(), first + count));

  // The ratio per frame, which multiplies up to EndFrequency / Frequency over the whole partial,
  // so Frequency must not be 0.
  const double glide = std::pow(double{partial.EndFrequency} / partial.Frequency, double{tick} / seconds);
  const float fade = partial.Decay > 0 ? std::exp(-tick / partial.Decay) : 1;
  // Keeps the power equal across the stereo field: Pan 0 gives both sides 0.707 of the gain, and
  // -1 gives the left all of it.
  const float left = partial.Gain * std::cos((partial.Pan + 1) * Pi / 4);
  const float right = partial.Gain * std::sin((partial.Pan + 1) * Pi / 4);
  // Seeding by the start frame repeats the same noise on every run, yet differs between partials
  // that start apart.
  NoiseBand noise(std::max(partial.NoiseQ, 0.1f), static_cast<unsigned>(first + 1));
  double step = partial.Frequency * tick;
  double phase = 0;
  float level = 1;
  for (size_t i = 0; i < count && level > Inaudible; ++i) {
    const float time = static_cast<float>(i) * tick;
    const float envelope = level * std::min({time / partial.Attack, (seconds - time) / partial.Release, 1.0f});
    const float sample = envelope * (partial.NoiseQ > 0 ? noise.Next(static_cast<float>(step)) : Sine(phase));
    track[first + i].Left += sample * left;
    track[first + i].Right += sample * right;
    // Adding up the phase, instead of computing it from the time, keeps the wave unbroken while
    // glide and vibrato change the frequency.
    phase += step * (1 + partial.Vibrato * Sine(time * VibratoHertz));
    step *= glide;
    level *= fade;
  }
}

void FoldIntoLoop(size_t frames, Track& track) {
  // The remainder lets a tail longer than the loop wrap round several times; `frames` must not be
  // 0.
  for (size_t i = frames; i < track.size(); ++i) {
    track[i % frames].Left += track[i].Left;
    track[i % frames].Right += track[i].Right;
  }
  track.resize(frames);
}

void TrimSilence(Track& track) {
  const float floor = PeakOf(track) * Inaudible;
  while (!track.empty() && Loudest(track.back()) < floor) track.pop_back();
}

void Normalise(float peak, Track& track) {
  // The lower bound keeps a silent track from causing a division by zero.
  const float gain = peak / std::max(PeakOf(track), Inaudible);
  for (Frame& frame : track) frame = {frame.Left * gain, frame.Right * gain};
}

}  // namespace Vantle::Synth
