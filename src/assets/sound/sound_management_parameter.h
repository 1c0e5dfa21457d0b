#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/audio/audio.h"

namespace Vantle {

struct SoundData {
  // The part of the game that a clip belongs to, and is released with. Common clips stay for the whole run.
  enum class Type : int { Common = 0, OutGame = 1, InGame = 2, Story = 3, Title = 4 };

  std::string key;
  AudioClipPtr sound;  // Null plays silence.
  Type type = Type::Common;
};

// One channel (music, effects or voices): its registered clips, and the slots that play them.
class SoundManagementParameter {
 public:
  explicit SoundManagementParameter(int audioSlotCount) : AudioList(audioSlotCount), PlayingKeyList(audioSlotCount) {}

  bool IsAddedSound(const std::string& key) const { return Table.Contains(key); }
  // A key that is taken is refused, with an error in the log.
  void AddSound(const SoundData& soundData);
  void RemoveSound(const std::string& key);
  void ClearSound(SoundData::Type type);
  std::vector<SoundData> GetTableList() const { return Table.Values(); }

  // Stops an earlier play of the key and takes the next slot in turn. Without `isOverwrite` nothing plays.
  void PlaySound(const std::string& key, bool isLoop, bool isOverwrite);
  void PlaySound(int slotNum, const std::string& key, bool isLoop);

  // These two mean the lowest slot in which the key was started. `release` also takes the clip out of the slot.
  void StopSound(const std::string& key, bool release);
  bool IsPlayingSound(const std::string& key) const;
  void StopSound(bool release);

  void MuteSound(bool mute);
  void SetSoundVolume(float volume);

  // By slot. A key stays when its clip ends by itself, and is empty for a slot that was stopped.
  const std::vector<AudioSource>& Sources() const { return AudioList; }
  const std::vector<std::string>& PlayingKeys() const { return PlayingKeyList; }

 private:
  int audioSlotCount() const { return static_cast<int>(AudioList.size()); }
  int earliestSlotNumber() const { return (latestSlotNumber + 1) % audioSlotCount(); }
  int SlotOf(const std::string& key) const;
  bool CheckAdded(const std::string& key) const;
  void Play(int slotNum, const std::string& key, bool isLoop);
  void StopSlot(int slotNum, bool release);

  int latestSlotNumber = -1;
  OrderedMap<std::string, SoundData> Table;
  std::vector<AudioSource> AudioList;
  std::vector<std::string> PlayingKeyList;
};

}  // namespace Vantle
