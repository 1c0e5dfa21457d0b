#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/codec/json.h"

namespace Vantle {

// Records as JSON text, with members named like their fields.
struct JsonUtil {
  template <class T>
  static std::string GetSerialize(const T& objectValue) {
    return ToJson(objectValue);
  }

  // Null for the text "null". Throws a DecodeError.
  template <class T>
  static std::shared_ptr<T> GetDeserialize(std::string_view jsonString) {
    return FromJson<std::shared_ptr<T>>(jsonString);
  }
};

}  // namespace Vantle
