/*
 * Builds voice keys from a bundle id and a voice type, and hands effect and voice keys to the
 * sound manager, doing nothing while there is none.
 */
#include "battle/flow/resources/in_game_sound.h"

#include "assets/sound/sound_manager.h"
#include "base/format.h"

namespace Vantle {

std::string InGameSound::GetVoiceKey(int assetBundleId, int voiceType) {
  // Bundle 12 and type 53 give 12053.
  return Format("{0}{1:D3}", assetBundleId, voiceType);
}

// The voices from VOICE_MISSION_START on are in the order of the timings.
std::string InGameSound::GetNavigationVoiceKey(int assetBundleId, NavigationTimingType naviType) {
  // A voiced timing of value 2 gives type 54 (53 + 2 - 1); a timing outside the range gives type
  // 0, not an error.
  const bool isVoiced =
      naviType >= NavigationTimingType::Wave1Start && naviType <= NavigationTimingType::EnemyAttackMiss;
  return GetVoiceKey(assetBundleId, isVoiced ? VOICE_MISSION_START + static_cast<int>(naviType) - 1 : 0);
}

void InGameSound::PlaySe(const std::string& key) {
  if (const auto sound = SoundManager::GetInstance()) sound->PlayInGameSe(key);
}

void InGameSound::PlayVoice(const std::string& key) {
  if (const auto sound = SoundManager::GetInstance()) sound->PlayInGameVoice(key);
}

}  // namespace Vantle
