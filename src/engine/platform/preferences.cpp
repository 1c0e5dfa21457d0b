/*
 * Holds the settings as text in one map, read from preferences.json when the store's object is
 * made and written back whole after a change. Numbers are converted on their way in and out.
 */
#include "engine/platform/preferences.h"

#include <map>

#include "base/codec/json.h"
#include "base/files.h"
#include "base/log.h"
#include "base/static_store.h"
#include "engine/platform/directories.h"

namespace Vantle {
namespace {

struct PreferenceFile {
  PreferenceFile() {
    try {
      if (const auto text = Files::Read(path)) values = FromJson<decltype(values)>(*text);
    } catch (const DecodeError& error) {
      Log::Warning("The preferences are unreadable and start afresh: {0}", error.what());
    }
  }

  void Save() const { Files::Write(path, ToJson(values)); }

  // Initialised before the constructor's body runs, which reads from it.
  std::string path = Directories::Configuration() + "/preferences.json";
  std::map<std::string, std::string> values;
};

StaticStore<PreferenceFile> preferences;

}  // namespace

bool Preferences::HasKey(const std::string& key) { return preferences->values.contains(key); }

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  // Asks first, because indexing the map with a missing key would add an empty entry that the next
  // save writes out.
  return HasKey(key) ? preferences->values[key] : fallback;
}

// Text that is not a number gives the fallback too.
int Preferences::GetInt(const std::string& key, int fallback) { return ParseInt(GetString(key)).value_or(fallback); }

void Preferences::SetString(const std::string& key, const std::string& value) {
  preferences->values[key] = value;
  preferences->Save();
}

void Preferences::SetInt(const std::string& key, int value) { SetString(key, ToText(value)); }

void Preferences::SetInts(const std::vector<std::pair<std::string, int>>& values) {
  for (const auto& [key, value] : values) preferences->values[key] = ToText(value);
  preferences->Save();
}

void Preferences::DeleteKey(const std::string& key) {
  // Removing an absent key changes nothing, so the write is spared.
  if (preferences->values.erase(key) != 0) preferences->Save();
}

}  // namespace Vantle
