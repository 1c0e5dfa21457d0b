#include "core/storage/player_prefs_utils.h"

#include "base/log.h"
#include "engine/platform/preferences.h"

namespace Vantle {

void PlayerPrefsUtils::Write(const std::string& key, const std::string& json) { Preferences::SetString(key, json); }

bool PlayerPrefsUtils::Read(const std::string& key, const Slot& target) {
  const std::string json = Preferences::GetString(key);
  if (json.empty()) return false;
  try {
    ReadJson(json, target);
    return true;
  } catch (const DecodeError& error) {
    // The login reads these settings: a damaged one must not lock the player out.
    Log::Warning("The preference {0} is unreadable: {1}", key, error.what());
    return false;
  }
}

}  // namespace Vantle
