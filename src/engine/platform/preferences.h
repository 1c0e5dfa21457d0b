// Small settings by key. Every change is on disk before the call returns.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Vantle {

struct Preferences {
  static bool HasKey(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static int GetInt(const std::string& key, int fallback = 0);

  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  // All of them in one write.
  static void SetInts(const std::vector<std::pair<std::string, int>>& values);
  // A key that is not there reads as its fallback again.
  static void DeleteKey(const std::string& key);
};

}  // namespace Vantle
