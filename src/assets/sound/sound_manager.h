#pragma once

#include <array>
#include <concepts>
#include <string>
#include <vector>

#include "assets/sound/sound_play_services.h"
#include "core/constants/sound_constant.h"
#include "core/scene/mono_singleton_base.h"
#include "domain/option/option_setting_service.h"

namespace Vantle {

// A clip that ships with the application.
struct AppInclusionSoundData {
  static constexpr const char* DirectoryPath = "sounds/";

  std::string key;
  std::string fileName;
  SoundData::Type type = SoundData::Type::Common;
};

// Owns all audio output: a channel each for music, effects and voices. Clips are registered under keys, and released
// by type as the game moves between title, out-game, battle and story. Nothing fades.
class SoundManager : public MonoSingletonBase<SoundManager>, public VolumeControl {
 public:
  SoundManager();

  SoundManagementParameter BGMManagementParameter{SoundConstant::AUDIO_SLOT_COUNT_BGM};
  SoundManagementParameter SEManagementParameter{SoundConstant::AUDIO_SLOT_COUNT_SE};
  SoundManagementParameter VoiceManagementParameter{SoundConstant::AUDIO_SLOT_COUNT_VOICE};
  OptionSettingService optionSettingService{*this};

  // Applies the saved volumes and registers the built-in clips. Only the first call does anything.
  void Initialize();
  // Registers those built-in clips that have been released.
  void LoadAppInclusionSounds();

  // The out-game: a sound is loaded from its bundle when first asked for. SoundPlayManager names the usual ones.
  void PlayBGM(SoundData::Type type, const std::string& key, int soundId);
  void PlaySE(SoundData::Type type, const std::string& key, int soundId);
  void PlayVoice(SoundData::Type type, int characterId, int voiceId);
  void LoadVoice(SoundData::Type type, int characterId, int voiceId);

  // The battle and the story register their clips in advance. A key that is taken keeps its clip.
  void AddInGameBGM(const std::string& soundKey, const AudioClipPtr& clip);
  void AddInGameSE(const std::string& soundKey, const AudioClipPtr& clip);
  void AddInGameVoice(const std::string& soundKey, const AudioClipPtr& clip);
  void AddStorySE(const std::string& soundKey, const AudioClipPtr& clip);
  void AddStoryVoice(const std::string& soundKey, const AudioClipPtr& clip);
  bool IsExistInGameBGM(const std::string& key) const { return IsAddedBGM(key); }
  bool IsExistInGameSE(const std::string& key) const { return IsAddedSE(key); }
  bool IsExistInGameVoice(const std::string& key) const { return IsAddedVoice(key); }

  void PlayInGameBgm(const std::string& key, bool isLoop);
  // These two never loop, and may overlap an earlier play of the same key.
  void PlayInGameSe(const std::string& key, bool isLoop = false);
  void PlayInGameVoice(const std::string& key, bool isLoop = false);

  // These three also stop whatever is playing.
  void ClearExceptInGameSound();
  void InitializeInGameSound();
  void ClearInGameSound();

  void InitializeStorySound();
  void ClearStorySound();

  // The music channel. Stopping takes a real bool, so that a literal key is never read as `true`.
  bool IsAddedBGM(const std::string& key) const { return BGMManagementParameter.IsAddedSound(key); }
  void AddBGM(const SoundData& soundData) { BGMManagementParameter.AddSound(soundData); }
  void RemoveBgm(const std::string& key) { BGMManagementParameter.RemoveSound(key); }
  void ClearBgm(SoundData::Type type) { BGMManagementParameter.ClearSound(type); }
  void PlayBgm(const std::string& key, bool isLoop) { BGMManagementParameter.PlaySound(key, isLoop, true); }
  void PlayBgm(int slot, const std::string& key, bool isLoop) { BGMManagementParameter.PlaySound(slot, key, isLoop); }
  void StopBgm(std::same_as<bool> auto release) { BGMManagementParameter.StopSound(release); }
  void StopBgm(const std::string& key) { BGMManagementParameter.StopSound(key, false); }
  bool IsPlayingBgm(const std::string& key) const { return BGMManagementParameter.IsPlayingSound(key); }
  void MuteBgm(bool mute) { BGMManagementParameter.MuteSound(mute); }
  void SetBgmVolume(float volume) override { BGMManagementParameter.SetSoundVolume(volume); }

  // The effect channel.
  bool IsAddedSE(const std::string& key) const { return SEManagementParameter.IsAddedSound(key); }
  void AddSE(const SoundData& soundData) { SEManagementParameter.AddSound(soundData); }
  void RemoveSe(const std::string& key) { SEManagementParameter.RemoveSound(key); }
  void ClearSe(SoundData::Type type) { SEManagementParameter.ClearSound(type); }
  void PlaySe(const std::string& key, bool isLoop) { SEManagementParameter.PlaySound(key, isLoop, true); }
  void PlaySe(int slot, const std::string& key, bool isLoop) { SEManagementParameter.PlaySound(slot, key, isLoop); }
  void StopSe(std::same_as<bool> auto release) { SEManagementParameter.StopSound(release); }
  void StopSe(const std::string& key) { SEManagementParameter.StopSound(key, false); }
  bool IsPlayingSe(const std::string& key) const { return SEManagementParameter.IsPlayingSound(key); }
  void MuteSe(bool mute) { SEManagementParameter.MuteSound(mute); }
  void SetSeVolume(float volume) override { SEManagementParameter.SetSoundVolume(volume); }

  // The voice channel.
  bool IsAddedVoice(const std::string& key) const { return VoiceManagementParameter.IsAddedSound(key); }
  void AddVoice(const SoundData& soundData) { VoiceManagementParameter.AddSound(soundData); }
  void RemoveVoice(const std::string& key) { VoiceManagementParameter.RemoveSound(key); }
  void ClearVoice(SoundData::Type type) { VoiceManagementParameter.ClearSound(type); }
  void PlayVoice(const std::string& key, bool isLoop) { VoiceManagementParameter.PlaySound(key, isLoop, true); }
  void PlayVoice(int slot, const std::string& key, bool isLoop) {
    VoiceManagementParameter.PlaySound(slot, key, isLoop);
  }
  void StopVoice(std::same_as<bool> auto release) { VoiceManagementParameter.StopSound(release); }
  void StopVoice(const std::string& key) { VoiceManagementParameter.StopSound(key, false); }
  bool IsPlayingVoice(const std::string& key) const { return VoiceManagementParameter.IsPlayingSound(key); }
  void MuteVoice(bool mute) { VoiceManagementParameter.MuteSound(mute); }
  void SetVoiceVolume(float volume) override { VoiceManagementParameter.SetSoundVolume(volume); }

 private:
  void OnStart() override { Initialize(); }

  std::array<SoundManagementParameter*, 3> Channels();
  void RestartInGameRotation();

  BgmPlayService BGMPlayService{BGMManagementParameter};
  SePlayService SEPlayService{SEManagementParameter};
  Vantle::VoicePlayService VoicePlayService{VoiceManagementParameter};
  bool initialized = false;
  std::vector<AppInclusionSoundData> AppInclusionFileListBGM;
  std::vector<AppInclusionSoundData> AppInclusionFileListSE;
  std::vector<AppInclusionSoundData> AppInclusionFileListVoice;
  int playInGameSeIndex = 0;
  int playInGameVoiceIndex = 0;
};

}  // namespace Vantle
