// The device's secret key, for encrypting credentials at rest. It lives in an owner-only file apart from the saves.
#pragma once

#include <string>

namespace Vantle {

struct KeyStore {
  // A key for Crypto::Seal, made on first use.
  static std::string DeviceKey();
};

}  // namespace Vantle
