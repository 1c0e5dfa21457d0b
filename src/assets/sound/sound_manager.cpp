/*
 * Ties the music, effect and voice channels together and decides which clips are registered,
 * played and released in each part of the game. Out-game sounds go through the play services,
 * while battle and story clips are added in advance under their own type. The Clear methods
 * release by that type, so the type given at registration decides how long a clip stays. Battle
 * effects and voices take turns through the slots with two cursors kept here.
 */
#include "assets/sound/sound_manager.h"

#include "base/log.h"
#include "engine/layout/binder.h"
#include "engine/resources/resources.h"

namespace Vantle {
namespace {

using SoundType = SoundData::Type;

// The built-in files are named like their keys.
AppInclusionSoundData BuiltIn(const char* key, SoundType type) { return {key, key, type}; }

// A clip that fails to load is not registered, so a later call tries it again.
void LoadAppInclusionSound(SoundManagementParameter& channel, const AppInclusionSoundData& data) {
  if (channel.IsAddedSound(data.key)) return;
  const auto clip = Resources::Load<AudioClip>(AppInclusionSoundData::DirectoryPath + data.fileName);
  if (clip) channel.AddSound({data.key, clip, data.type});
}

// Checks first because AddSound logs an error for a taken key. The earlier entry keeps its type as
// well as its clip, so a key registered as Common is not released with the battle.
void AddIfNew(SoundManagementParameter& channel, const SoundData& soundData) {
  if (!channel.IsAddedSound(soundData.key)) channel.AddSound(soundData);
}

// Names the slot itself, so an earlier play of the same key goes on until its slot comes round
// again. With 3 slots the order is 0, 1, 2, 0, and the fourth play replaces the first.
void PlayInNextSlot(SoundManagementParameter& channel, int& nextSlot, const std::string& key) {
  channel.PlaySound(nextSlot, key, false);
  nextSlot = (nextSlot + 1) % static_cast<int>(channel.Sources().size());
}

}  // namespace

VANTLE_COMPONENT(SoundManager)

SoundManager::SoundManager()
    : AppInclusionFileListBGM{BuiltIn(SoundConstant::SOUND_KEY_INCLUSION_BGM_TITLE, SoundType::Title)},
      AppInclusionFileListSE{BuiltIn(SoundConstant::SOUND_KEY_INCLUSION_SE_ENTER1, SoundType::Common),
                             BuiltIn(SoundConstant::SOUND_KEY_INCLUSION_SE_ENTER2, SoundType::Common),
                             BuiltIn(SoundConstant::SOUND_KEY_INCLUSION_SE_CANCEL, SoundType::Common)},
      AppInclusionFileListVoice{BuiltIn(SoundConstant::SOUND_KEY_TITLE_VOICE_INCLUSION_TITLE_CALL, SoundType::Title)} {}

void SoundManager::Initialize() {
  // The flag is set before the work, so OnStart and an explicit call can come in either order.
  if (std::exchange(initialized, true)) return;
  optionSettingService.Reflection();
  LoadAppInclusionSounds();
}

// Can be called again after ClearExceptInGameSound, which releases the title music and title call;
// the Common effects are still registered then and are skipped.
void SoundManager::LoadAppInclusionSounds() {
  for (const auto& data : AppInclusionFileListBGM) LoadAppInclusionSound(BGMManagementParameter, data);
  for (const auto& data : AppInclusionFileListSE) LoadAppInclusionSound(SEManagementParameter, data);
  for (const auto& data : AppInclusionFileListVoice) LoadAppInclusionSound(VoiceManagementParameter, data);
}

void SoundManager::PlayBGM(SoundType type, const std::string& key, int soundId) {
  BGMPlayService.IsLoop(true).IsOverwrite(true).Start(key, soundId, type);
}

void SoundManager::PlaySE(SoundType type, const std::string& key, int soundId) {
  SEPlayService.IsLoop(false).IsOverwrite(true).Start(key, soundId, type);
}

void SoundManager::PlayVoice(SoundType type, int characterId, int voiceId) {
  VoicePlayService.IsLoop(false).IsOverwrite(true).Start(characterId, voiceId, type);
}

void SoundManager::LoadVoice(SoundType type, int characterId, int voiceId) {
  VoicePlayService.LoadAsset(characterId, voiceId, type);
}

void SoundManager::AddInGameBGM(const std::string& soundKey, const AudioClipPtr& clip) {
  AddIfNew(BGMManagementParameter, {soundKey, clip, SoundType::InGame});
}

void SoundManager::AddInGameSE(const std::string& soundKey, const AudioClipPtr& clip) {
  AddIfNew(SEManagementParameter, {soundKey, clip, SoundType::InGame});
}

void SoundManager::AddInGameVoice(const std::string& soundKey, const AudioClipPtr& clip) {
  AddIfNew(VoiceManagementParameter, {soundKey, clip, SoundType::InGame});
}

void SoundManager::AddStorySE(const std::string& soundKey, const AudioClipPtr& clip) {
  AddIfNew(SEManagementParameter, {soundKey, clip, SoundType::Story});
}

void SoundManager::AddStoryVoice(const std::string& soundKey, const AudioClipPtr& clip) {
  AddIfNew(VoiceManagementParameter, {soundKey, clip, SoundType::Story});
}

void SoundManager::PlayInGameBgm(const std::string& key, bool isLoop) {
  if (!IsAddedBGM(key)) return Log::Warning("Not Found BGM:{0}", key);
  PlayBgm(key, isLoop);
}

void SoundManager::PlayInGameSe(const std::string& key, bool /*isLoop*/) {
  // Returning here keeps the cursor where it is, so an unknown key uses up no slot.
  if (!IsAddedSE(key)) return Log::Warning("Not Found SE:{0}", key);
  PlayInNextSlot(SEManagementParameter, playInGameSeIndex, key);
}

void SoundManager::PlayInGameVoice(const std::string& key, bool /*isLoop*/) {
  if (!IsAddedVoice(key)) return Log::Warning("Not Found Voice:{0}", key);
  PlayInNextSlot(VoiceManagementParameter, playInGameVoiceIndex, key);
}

// Battle clips are stopped too but stay registered, as do Common ones, so they can be started
// again without being added anew.
void SoundManager::ClearExceptInGameSound() {
  for (auto* channel : Channels()) {
    channel->StopSound(true);
    for (const SoundType type : {SoundType::OutGame, SoundType::Story, SoundType::Title}) channel->ClearSound(type);
  }
}

void SoundManager::InitializeInGameSound() {
  ClearInGameSound();
  RestartInGameRotation();
}

void SoundManager::ClearInGameSound() {
  for (auto* channel : Channels()) {
    // Empties every slot first, since ClearSound alone would leave clips of other types playing.
    channel->StopSound(true);
    channel->ClearSound(SoundType::InGame);
  }
}

// Resets the same cursors that the battle uses, so the next PlayInGameSe and PlayInGameVoice start
// at slot 0.
void SoundManager::InitializeStorySound() {
  ClearStorySound();
  RestartInGameRotation();
}

// Leaves the music channel alone, as stories add only effects and voices. Sounds of other types go
// on playing.
void SoundManager::ClearStorySound() {
  ClearSe(SoundType::Story);
  ClearVoice(SoundType::Story);
}

std::array<SoundManagementParameter*, 3> SoundManager::Channels() {
  return {&BGMManagementParameter, &SEManagementParameter, &VoiceManagementParameter};
}

void SoundManager::RestartInGameRotation() {
  playInGameSeIndex = 0;
  playInGameVoiceIndex = 0;
}

}  // namespace Vantle
