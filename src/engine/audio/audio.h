// Sound clips and the sources that play them. Without an audio device all is silent, but a source still knows
// whether it is playing.
#pragma once

#include <memory>
#include <string>

#include "engine/resources/asset.h"

struct Mix_Chunk;

namespace Vantle {

struct AudioDevice {
  // False when there is none.
  static bool Open();
  static void Close();
};

// The asset type "clip": a WAV file.
class AudioClip : public Asset {
 public:
  // Null when the bytes do not decode.
  static std::shared_ptr<const AudioClip> Decode(std::string name, const std::string& bytes);

  AudioClip(std::string name, float seconds, Mix_Chunk* samples);
  AudioClip(const AudioClip&) = delete;
  ~AudioClip() override;

  const float Length;  // Seconds.

 private:
  friend class AudioSource;
  Mix_Chunk* samples;  // Null without a device.
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Plays one clip at a time, and stops when it is destroyed.
class AudioSource {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() { Stop(); }

  // Starts Clip from its beginning; without a clip it only stops.
  void Play();
  void Stop();
  bool IsPlaying() const;

  float Volume() const { return volume; }
  void SetVolume(float value);  // 0 to 1.
  bool IsMuted() const { return muted; }
  void SetMuted(bool value);

  AudioClipPtr Clip;
  bool Loop = false;

 private:
  void ApplyVolume() const;

  AudioClipPtr playing;
  double endTime = 0;
  int channel = -1;
  float volume = 1;
  bool muted = false;
};

}  // namespace Vantle
