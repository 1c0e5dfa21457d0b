// The keys under which the battle plays its music, effects, jingles and voices.
#pragma once

#include <string>

#include "core/enums/battle_enums.h"

namespace Vantle {

// Holds two kinds of constants that are used differently: the strings are complete keys, while the
// integers are only voice types and become a key once GetVoiceKey has put a bundle id before them.
struct InGameSound {
  // All but the first are the master ids of sounds that are loaded with every battle.
  static constexpr const char* BGM_NORMAL = "InGameBGM";
  static constexpr const char* BGM_EMERGENCY_WAVE = "13";
  static constexpr const char* BGM_CBALL = "14";
  static constexpr const char* SE_ACTIVATE_SKILL = "100004";
  static constexpr const char* SE_SKILL_RECOVERY = "100056";
  static constexpr const char* SE_MEMBER_ATTACK = "100063";
  static constexpr const char* SE_DAMAGE_NORMAL = "100064";
  static constexpr const char* SE_DAMAGE_WEAK = "100065";
  static constexpr const char* SE_DAMAGE_RESIST = "100066";
  static constexpr const char* SE_DAMAGE_CRITICAL = "100067";
  static constexpr const char* SE_BLOCK_DELETE = "100068";
  static constexpr const char* SE_BLOCK_LINK = "100069";
  static constexpr const char* SE_POISON = "100070";
  static constexpr const char* SE_PARALYSIS = "100071";
  static constexpr const char* SE_SLEEP = "100072";
  static constexpr const char* SE_BURN = "100073";
  static constexpr const char* SE_UNCONTROLLABLE = "100075";
  static constexpr const char* SE_BUFF = "100076";
  static constexpr const char* SE_DEBUFF = "100077";
  static constexpr const char* SE_USE_CBALL = "100083";
  static constexpr const char* SE_DROP_ITEM = "100086";
  static constexpr const char* SE_USEBLE_CHARGE_SKILL = "100095";
  static constexpr const char* SE_SKILL_GAUGE_MAX = "100096";
  static constexpr const char* SE_CONFIRM_CONTINUE_VOICE = "100114";
  static constexpr const char* SE_CONTINUE_VOICE = "100115";
  static constexpr const char* JINGLE_MISSION_START = "100104";
  static constexpr const char* JINGLE_WAVE_CLEAR = "100105";
  static constexpr const char* JINGLE_TURN_BONUS = "100106";
  static constexpr const char* JINGLE_MISSION_COMPLETE = "100107";
  static constexpr const char* JINGLE_MISSION_FAILED = "100108";
  static constexpr const char* JINGLE_CONTINUE_BONUS = "100109";

  // The player's attack, SE_PLAYER_ATTACK, depends on the player's job and sex: the battle's session keeps it.

  static constexpr int VOICE_PLAYER_TURN_START = 48;
  // A voice type has to stay within three digits, since the loading of a story divides a voice id
  // by 1000 to find its bundle: 12049 gives 12.
  static constexpr int VOICE_ATTACK = 49;
  static constexpr int VOICE_ACTIVE_SKILL = 50;
  static constexpr int VOICE_CHARGE_SKILL = 51;
  static constexpr int VOICE_COOPERATION_ATTACK = 52;
  // The base of the navigation voices: GetNavigationVoiceKey adds the timing's value less 1, so
  // value 1 gives 53 and value 4 gives 56. Renumbering this constant or reordering the timings
  // shifts all of them.
  static constexpr int VOICE_MISSION_START = 53;
  static constexpr int VOICE_BOSS_WAVE_START = 54;
  static constexpr int VOICE_EMERGENCY_WAVE_START = 55;
  static constexpr int VOICE_WAVE_CLEAR = 56;
  static constexpr int VOICE_WARNING_TURN_PENALTY = 57;
  static constexpr int VOICE_WARNING_HP = 58;
  static constexpr int VOICE_USE_CBALL = 59;
  static constexpr int VOICE_DROP_ITEM = 60;
  static constexpr int VOICE_DAMAGE_CRITICAL = 61;
  static constexpr int VOICE_DAMAGED_CRITICAL = 62;
  static constexpr int VOICE_DAMAGED_MISS = 63;
  // 64 and 65 have no constant, yet a navigation timing of value 12 or 13 within the voiced range
  // reaches them by the offset.
  static constexpr int VOICE_MISSION_COMPLETE = 66;
  static constexpr int VOICE_MISSION_FAILED = 67;

  // Both numbers are taken as given, with no range check and no lookup in the master data.
  static std::string GetVoiceKey(int assetBundleId, int voiceType);
  // A timing without a voice still yields an ordinary string, one that ends in 000, so the caller
  // cannot tell by an empty result.
  static std::string GetNavigationVoiceKey(int assetBundleId, NavigationTimingType naviType);

  // Silent while there is no sound manager.
  static void PlaySe(const std::string& key);
  // Takes the whole key, bundle id included; a bare voice type is not enough.
  static void PlayVoice(const std::string& key);
};

}  // namespace Vantle
