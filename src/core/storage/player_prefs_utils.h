#pragma once

#include <optional>
#include <string>

#include "base/codec/json.h"

namespace Vantle {

// Small settings records, kept as JSON text in the preferences.
class PlayerPrefsUtils {
 public:
  template <class T>
  static void SetObject(const std::string& key, const T& obj) {
    Write(key, ToJson(obj));
  }

  // Nothing when the key is not set, or holds no such record.
  template <class T>
  static std::optional<T> GetObject(const std::string& key) {
    std::optional<T> obj;
    if (!Read(key, Slot(&obj))) obj.reset();
    return obj;
  }

 private:
  static void Write(const std::string& key, const std::string& json);
  static bool Read(const std::string& key, const Slot& target);
};

}  // namespace Vantle
