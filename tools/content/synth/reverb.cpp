/*
 * Adds an echo to a dry track in place. The track is first lengthened so that the echo can ring
 * out; then each frame reads the delay lines, mixes them, and feeds them again along with the dry
 * sound.
 */
#include "reverb.h"

#include <array>

namespace Vantle::Synth {
namespace {

constexpr float TailSeconds = 1.5f;
constexpr float Feedback = 0.8f;
constexpr float Brightness = 0.45f;
constexpr std::array LineSeconds{0.0313f, 0.0419f, 0.0547f, 0.0671f};

}  // namespace

// Four delay lines feed each other through a Hadamard matrix, losing some treble on every round.
void AddReverb(float wet, int rate, Track& track) {
  const auto frames = [rate](float seconds) { return static_cast<size_t>(seconds * static_cast<float>(rate)); };
  track.resize(track.size() + frames(TailSeconds));
  std::array<std::vector<float>, LineSeconds.size()> lines;
  for (size_t n = 0; n < lines.size(); ++n) lines[n].resize(frames(LineSeconds[n]));

  std::array<float, LineSeconds.size()> heard{};
  for (size_t i = 0; i < track.size(); ++i) {
    // Each line is a ring: the slot holds what was written one full delay ago, so it must be read
    // before it is overwritten below.
    for (size_t n = 0; n < lines.size(); ++n) heard[n] += Brightness * (lines[n][i % lines[n].size()] - heard[n]);
    const auto [a, b, c, d] = heard;
    const std::array mixed{a + b + c + d, a - b + c - d, a + b - c - d, a - b - c + d};
    const float dry = (track[i].Left + track[i].Right) / 2;
    // Halving makes the matrix preserve energy, so Feedback, being below 1, makes the echo die
    // away.
    for (size_t n = 0; n < lines.size(); ++n) lines[n][i % lines[n].size()] = dry + Feedback * mixed[n] / 2;
    track[i].Left += wet * (a + c) / 2;
    track[i].Right += wet * (b + d) / 2;
  }
}

}  // namespace Vantle::Synth
