/*
 * Turns a track of floats into a 16-bit PCM WAV file. The header needs the data's size, which is
 * computed from the track's length, and the whole file is gathered in one string before it is
 * written.
 */
#include "wav.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Vantle::Synth {
namespace {

constexpr int SampleBytes = 2;

// Writes the low byte first, as WAV requires, whatever the machine's own order: 258 in two bytes
// becomes 2, 1.
void AppendNumber(std::string& bytes, int64_t value, int width) {
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

void AppendSample(std::string& bytes, float sample) {
  // Clamping first makes a sample that is too loud saturate at 32767 instead of wrapping round.
  AppendNumber(bytes, static_cast<int64_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), SampleBytes);
}

}  // namespace

void WriteWav(const Track& track, int rate, int channels, std::ostream& out) {
  constexpr int FormatBytes = 16;
  // The "WAVE" mark takes 4 bytes, the format chunk 8 + 16 and the data chunk's header 8.
  constexpr int HeaderBytesAfterSize = 36;
  constexpr int PlainPcm = 1;
  const int64_t frameBytes = int64_t{channels} * SampleBytes;
  const int64_t dataBytes = static_cast<int64_t>(track.size()) * frameBytes;

  std::string bytes = "RIFF";
  AppendNumber(bytes, HeaderBytesAfterSize + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendNumber(bytes, FormatBytes, 4);
  AppendNumber(bytes, PlainPcm, 2);
  AppendNumber(bytes, channels, 2);
  AppendNumber(bytes, rate, 4);
  AppendNumber(bytes, rate * frameBytes, 4);
  AppendNumber(bytes, frameBytes, 2);
  AppendNumber(bytes, int64_t{SampleBytes} * 8, 2);
  bytes += "data";
  AppendNumber(bytes, dataBytes, 4);
  for (const Frame& frame : track) {
    AppendSample(bytes, channels == 1 ? (frame.Left + frame.Right) / 2 : frame.Left);
    if (channels == 2) AppendSample(bytes, frame.Right);
  }
  out << bytes;
}

}  // namespace Vantle::Synth
