#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/codec/message_pack.h"

namespace Vantle {

// The encoding of the save files. Fields are keyed by name, so a record may gain and lose fields between versions.
struct MessagePackUtil {
  template <class T>
  static std::string Pack(const T& value) {
    return PackKeyed(value);
  }

  // Null for nil. Throws a DecodeError.
  template <class T>
  static std::shared_ptr<T> Unpack(std::string_view value) {
    return Vantle::Unpack<std::shared_ptr<T>>(value);
  }
};

}  // namespace Vantle
