/*
 * Loads a sound from its bundle, registers it on the channel under a text key and plays it by that
 * key. Setup skips the load when the key is already registered, so the bundle is read once per
 * key. The loads are synchronous, which is why Play can follow Setup directly.
 */
#include "assets/sound/sound_play_services.h"

#include "assets/bundles/typed_asset_bundles.h"
#include "base/format.h"
#include "core/constants/sound_constant.h"

namespace Vantle {

void BgmPlayService::Start(const std::string& soundKey, int soundId, SoundData::Type soundType) {
  Setup(soundKey, soundType, [=](auto onLoadAsset) { BgmAssetBundle().LoadBgmSync(soundId, onLoadAsset); });
  // OnComplete runs even when the play is skipped, so a caller waiting on the handler is still
  // answered.
  if (!soundManagementParameter.IsPlayingSound(soundKey)) Play(soundKey);
  OnComplete();
}

void SePlayService::Start(const std::string& soundKey, int soundId, SoundData::Type soundType) {
  Setup(soundKey, soundType, [=](auto onLoadAsset) { SeAssetBundle().LoadSeSync(soundId, onLoadAsset); });
  Play(soundKey);
  OnComplete();
}

void VoicePlayService::Start(int characterId, int voiceId, SoundData::Type soundType) {
  const std::string soundKey = KeyOf(characterId, voiceId);
  Setup(soundKey, soundType,
        [=](auto onLoadAsset) { CharacterVoiceAssetBundle().LoadVoiceSync(characterId, voiceId, onLoadAsset); });
  Play(soundKey);
  OnComplete();
}

void VoicePlayService::LoadAsset(int characterId, int voiceId, SoundData::Type soundType) {
  const std::string soundKey = KeyOf(characterId, voiceId);
  // Unlike Setup, a null clip is not registered here, so a later Start or LoadAsset tries the load
  // again.
  if (soundManagementParameter.IsAddedSound(soundKey)) return;
  CharacterVoiceAssetBundle().LoadVoiceSync(characterId, voiceId, [&](const AudioClipPtr& clip) {
    if (clip) soundManagementParameter.AddSound({soundKey, clip, soundType});
  });
}

int VoicePlayService::GetAssetBundleId(int characterId) {
  return CharacterVoiceAssetBundle::GetAssetBundleId(characterId);
}

// Holds the bundle id instead of the character id, so characters with the same bundle id share a
// registered voice.
std::string VoicePlayService::KeyOf(int characterId, int voiceId) {
  return Format(SoundConstant::SOUND_KEY_OUTGAME_VOICE_CHARACTER, GetAssetBundleId(characterId), voiceId);
}

}  // namespace Vantle
