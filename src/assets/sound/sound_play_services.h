#pragma once

// The services that play a sound of the out-game on their channel, loading it from its bundle on first use.
// A sound that cannot be loaded is registered all the same, and stays silent until its type is released.
#include <string>

#include "assets/sound/sound_management_parameter.h"
#include "base/handler.h"

namespace Vantle {

template <class Service>
class SoundPlayServiceBase {
 public:
  explicit SoundPlayServiceBase(SoundManagementParameter& channel) : soundManagementParameter(channel) {}

  // Called after each play.
  Handler<> OnCompleteHandler;

  Service& IsLoop(bool value) {
    isLoop = value;
    return static_cast<Service&>(*this);
  }
  Service& IsOverwrite(bool value) {
    isOverwrite = value;
    return static_cast<Service&>(*this);
  }

 protected:
  // Registers the key if it is new. `load` takes a callback for the clip, and calls it at once.
  template <class Load>
  void Setup(const std::string& soundKey, SoundData::Type soundType, Load load) {
    if (soundManagementParameter.IsAddedSound(soundKey)) return;
    load([&](const AudioClipPtr& clip) { soundManagementParameter.AddSound({soundKey, clip, soundType}); });
  }
  void Play(const std::string& soundKey) { soundManagementParameter.PlaySound(soundKey, isLoop, isOverwrite); }
  void OnComplete() const { OnCompleteHandler(); }

  SoundManagementParameter& soundManagementParameter;

 private:
  bool isLoop = false;
  bool isOverwrite = true;
};

class BgmPlayService : public SoundPlayServiceBase<BgmPlayService> {
 public:
  using SoundPlayServiceBase::SoundPlayServiceBase;

  // Music that is playing already goes on.
  void Start(const std::string& soundKey, int soundId, SoundData::Type soundType);
};

class SePlayService : public SoundPlayServiceBase<SePlayService> {
 public:
  using SoundPlayServiceBase::SoundPlayServiceBase;

  void Start(const std::string& soundKey, int soundId, SoundData::Type soundType);
};

class VoicePlayService : public SoundPlayServiceBase<VoicePlayService> {
 public:
  using SoundPlayServiceBase::SoundPlayServiceBase;

  void Start(int characterId, int voiceId, SoundData::Type soundType);
  // Registers the voice without playing it, and only if it can be loaded.
  void LoadAsset(int characterId, int voiceId, SoundData::Type soundType);

  // 0 for a character without a master row.
  static int GetAssetBundleId(int characterId);

 private:
  static std::string KeyOf(int characterId, int voiceId);
};

}  // namespace Vantle
