#pragma once

#include <string>

#include "base/codec/slot.h"
#include "core/storage/local_storage_data.h"

namespace Vantle {

// The credentials with which another device takes the account over.
struct BackUpData : ILocalStorageData {
  static constexpr const char* TypeName = "BackUpData";

  std::string id;
  std::string password;  // Never log it. In the file it is encrypted under the device's key.
};

template <>
struct Codec<BackUpData> {
  static void Read(const Value& value, BackUpData& target);
  static void Write(ValueWriter& writer, const BackUpData& source);
};

}  // namespace Vantle
