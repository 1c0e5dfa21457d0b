#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "base/log.h"
#include "engine/scene/time.h"

namespace Vantle {
namespace {

bool isDeviceOpen = false;
std::array<bool, 16> channelTaken{};

SDL_RWops* StreamOf(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

AssetPtr DecodeClip(const AssetFile& file) { return AudioClip::Decode(file.Name, file.Bytes); }

bool HasSoundCard() {
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  return cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

// On a machine without a sound card the ALSA library prints a page of errors on the terminal before SDL gives up on
// it, which reads as a failure of the game. There the drivers that go through it (sndio does on Linux) are passed
// over, and the sound servers, which fail quietly, are asked. The disk and dummy drivers are never chosen by
// themselves, and stay so.
void PassOverAlsaWithoutCard() {
  if (SDL_GetHint(SDL_HINT_AUDIODRIVER) || HasSoundCard()) return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    const std::string_view name = SDL_GetAudioDriver(i);
    if (name == "alsa" || name == "sndio" || name == "disk" || name == "dummy") continue;
    if (!drivers.empty()) drivers += ',';
    drivers += name;
  }
  SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.empty() ? "none" : drivers.c_str());
}

// The mixer converts a clip to the device's format in the room that the conversion needs at its widest, several times
// the samples that it ends with (eight times for 32 kHz made 44.1 kHz), and keeps all of that room for as long as the
// clip lives; much of it was written on the way and so stays resident. The samples alone are kept.
Mix_Chunk* FittedChunk(Mix_Chunk* chunk) {
  if (chunk == nullptr || chunk->allocated == 0 || chunk->alen == 0) return chunk;
  // The mixer allocated the room with SDL's allocator, and frees it with SDL's; a failed shrink keeps it as it was.
  if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(fitted);
  return chunk;
}

}  // namespace

// The mixer converts the samples to the device's rate, tens of milliseconds for a minute of music.
VANTLE_ASSET_TYPE_ON_ANY_THREAD(clip, DecodeClip, ".wav")

bool AudioDevice::Open() {
  constexpr int SampleRate = 44100, Channels = 2, BufferFrames = 1024;
  PassOverAlsaWithoutCard();
  isDeviceOpen =
      SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SampleRate, AUDIO_S16SYS, Channels, BufferFrames) == 0;
  if (isDeviceOpen) {
    Mix_AllocateChannels(static_cast<int>(channelTaken.size()));
  } else {
    Log::Info("No audio device, so the game is silent: {0}", SDL_GetError());
  }
  return isDeviceOpen;
}

void AudioDevice::Close() {
  if (std::exchange(isDeviceOpen, false)) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr AudioClip::Decode(std::string name, const std::string& bytes) {
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(StreamOf(bytes), 1, &format, &data, &size)) return nullptr;
  SDL_FreeWAV(data);
  const int bytesPerSample = SDL_AUDIO_BITSIZE(format.format) / 8;
  const auto bytesPerSecond = static_cast<float>(format.freq * format.channels * bytesPerSample);
  return std::make_shared<AudioClip>(std::move(name), static_cast<float>(size) / bytesPerSecond,
                                     isDeviceOpen ? FittedChunk(Mix_LoadWAV_RW(StreamOf(bytes), 1)) : nullptr);
}

AudioClip::AudioClip(std::string name, float seconds, Mix_Chunk* samples)
    : Asset(std::move(name)), Length(seconds), samples(samples) {}

AudioClip::~AudioClip() { Mix_FreeChunk(samples); }

void AudioSource::Play() {
  Stop();
  if (!Clip) return;
  playing = Clip;
  endTime = Loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + playing->Length;

  const auto free = std::ranges::find(channelTaken, false);
  if (!isDeviceOpen || !playing->samples || free == channelTaken.end()) return;
  *free = true;
  channel = static_cast<int>(free - channelTaken.begin());
  ApplyVolume();
  Mix_PlayChannel(channel, playing->samples, Loop ? -1 : 0);
}

void AudioSource::Stop() {
  if (channel >= 0) {
    if (isDeviceOpen) Mix_HaltChannel(channel);
    channelTaken[std::exchange(channel, -1)] = false;
  }
  playing.reset();
}

bool AudioSource::IsPlaying() const { return playing && Time::RealNow() < endTime; }

void AudioSource::SetVolume(float value) {
  volume = value > 0 ? std::min(value, 1.0f) : 0;
  ApplyVolume();
}

void AudioSource::SetMuted(bool value) {
  muted = value;
  ApplyVolume();
}

void AudioSource::ApplyVolume() const {
  if (isDeviceOpen && channel >= 0) Mix_Volume(channel, muted ? 0 : static_cast<int>(volume * MIX_MAX_VOLUME));
}

}  // namespace Vantle
