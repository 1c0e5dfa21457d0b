/*
 * Keeps one channel's registered clips in Table and plays them in a fixed row of slots, where
 * AudioList and PlayingKeyList share the slot number. A key has to be registered before it can
 * play. Play records the key under its slot, and the stop and query methods find the slot again
 * through that record.
 */
#include "assets/sound/sound_management_parameter.h"

#include "base/log.h"

namespace Vantle {

void SoundManagementParameter::AddSound(const SoundData& soundData) {
  if (IsAddedSound(soundData.key)) {
    Log::Error("already exist bgm:{0}", soundData.key);
    return;
  }
  Table.Add(soundData.key, soundData);
}

void SoundManagementParameter::RemoveSound(const std::string& key) {
  if (!IsAddedSound(key)) return;
  // A key can sound in several slots at once, and none of them may keep the clip in memory.
  for (int slot = 0; slot < audioSlotCount(); ++slot) {
    if (PlayingKeyList[slot] == key) StopSlot(slot, true);
  }
  Table.Remove(key);
}

void SoundManagementParameter::ClearSound(SoundData::Type type) {
  // GetTableList returns a copy, so RemoveSound can take entries out of Table while this loop
  // runs.
  for (const auto& soundData : GetTableList()) {
    if (soundData.type == type) RemoveSound(soundData.key);
  }
}

void SoundManagementParameter::PlaySound(const std::string& key, bool isLoop, bool isOverwrite) {
  if (!CheckAdded(key) || !isOverwrite) return;
  // Stops just the lowest slot that holds the key. The new play takes the slot after the latest
  // one: with 3 slots, 2 is followed by 0.
  StopSound(key, false);
  Play(earliestSlotNumber(), key, isLoop);
}

void SoundManagementParameter::PlaySound(int slotNum, const std::string& key, bool isLoop) {
  if (CheckAdded(key)) Play(slotNum, key, isLoop);
}

bool SoundManagementParameter::CheckAdded(const std::string& key) const {
  if (!IsAddedSound(key)) Log::Warning("Not Found Sound:{0}", key);
  return IsAddedSound(key);
}

void SoundManagementParameter::Play(int slotNum, const std::string& key, bool isLoop) {
  // at() throws for a slot outside the row before any state has changed, and the plain index below
  // relies on that.
  AudioSource& source = AudioList.at(slotNum);
  latestSlotNumber = slotNum;
  PlayingKeyList[slotNum] = key;
  source.Clip = Table.At(key).sound;
  source.Loop = isLoop;
  source.Play();
}

int SoundManagementParameter::SlotOf(const std::string& key) const {
  for (int slot = 0; slot < audioSlotCount(); ++slot) {
    if (PlayingKeyList[slot] == key) return slot;
  }
  return -1;
}

void SoundManagementParameter::StopSlot(int slotNum, bool release) {
  PlayingKeyList[slotNum].clear();
  AudioList[slotNum].Stop();
  if (release) AudioList[slotNum].Clip = nullptr;
}

void SoundManagementParameter::StopSound(const std::string& key, bool release) {
  if (const int slot = SlotOf(key); slot >= 0) StopSlot(slot, release);
}

void SoundManagementParameter::StopSound(bool release) {
  for (int slot = 0; slot < audioSlotCount(); ++slot) StopSlot(slot, release);
}

bool SoundManagementParameter::IsPlayingSound(const std::string& key) const {
  const int slot = SlotOf(key);
  // The key stays after a clip ends by itself, so the source has to be asked too.
  return slot >= 0 && AudioList[slot].IsPlaying();
}

void SoundManagementParameter::MuteSound(bool mute) {
  for (auto& source : AudioList) source.SetMuted(mute);
}

void SoundManagementParameter::SetSoundVolume(float volume) {
  for (auto& source : AudioList) source.SetVolume(volume);
}

}  // namespace Vantle
