#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/audio.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's count of the bytes allocated and not yet freed; GCC does not ship the header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Vantle {
namespace {

// A WAV file of 16-bit stereo silence.
std::string SilentStereoWav(int rate, int frames) {
  std::string bytes;
  const auto put = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  const auto data = static_cast<uint32_t>(frames) * 4;
  bytes += "RIFF";
  put(36 + data, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(2, 2);
  put(static_cast<uint32_t>(rate), 4);
  put(static_cast<uint32_t>(rate) * 4, 4);
  put(4, 2);
  put(16, 2);
  bytes += "data";
  put(data, 4);
  bytes.append(data, '\0');
  return bytes;
}

// The device that plays nothing but mixes as a sound card's would.
struct QuietDevice {
  QuietDevice() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    IsOpen = AudioDevice::Open();
  }
  ~QuietDevice() {
    AudioDevice::Close();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  QuietDevice(const QuietDevice&) = delete;
  QuietDevice& operator=(const QuietDevice&) = delete;
  bool IsOpen = false;
};

// A clip recorded at another rate than the device's is converted as it is decoded, in room several times its size;
// the clip must keep only its samples, as a page that plays music holds the clip for as long as it stands.
TEST(AudioClipTest, KeepsOnlyItsSamplesAtTheDevicesRate) {
#if !defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the allocator's count is read through AddressSanitizer";
#else
  const QuietDevice device;
  ASSERT_TRUE(device.IsOpen) << SDL_GetError();
  constexpr int Seconds = 2;
  const std::string wav = SilentStereoWav(32000, 32000 * Seconds);
  const size_t before = __sanitizer_get_current_allocated_bytes();
  const AudioClipPtr clip = AudioClip::Decode("music", wav);
  const size_t held = __sanitizer_get_current_allocated_bytes() - before;
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->Length, Seconds, 0.001f);
  // 44.1 kHz, two channels of two bytes, with a little for the clip's own records. The count is the process's, and
  // another of its threads may free a few bytes meanwhile, so the bounds leave 5 % each way: a clip that kept
  // the whole room of its conversion would hold eight times its samples.
  constexpr size_t Samples = size_t{44100} * 4 * Seconds;
  EXPECT_LT(held, Samples + Samples / 20);
  EXPECT_GT(held, Samples - Samples / 20);
#endif
}

}  // namespace
}  // namespace Vantle
