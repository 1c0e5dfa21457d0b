#pragma once

#include <string>
#include <string_view>

#include "base/crypto.h"

namespace Vantle {

struct SHA256 {
  // The HMAC of `value` under `key`, as 64 lower-case hexadecimal digits.
  static std::string Hash(std::string_view value, std::string_view key) {
    return Crypto::ToHex(Crypto::HmacSha256(key, value));
  }
};

}  // namespace Vantle
