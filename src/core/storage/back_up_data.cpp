/*
 * Converts the account credentials between their form in memory, with a clear password, and the
 * stored record, where the password is sealed under the device's key and marked by a prefix.
 */
#include "core/storage/back_up_data.h"

#include "base/crypto.h"
#include "engine/platform/key_store.h"

namespace Vantle {
namespace {

struct StoredBackUpData {
  std::string id;
  std::string password;
  VANTLE_FIELDS(id, password)
};

// Passwords are letters and digits, so one that was stored in the clear never starts like this.
constexpr std::string_view SealedPrefix = "sealed:";

std::string SealPassword(const std::string& password) {
  // Stored without the prefix, an empty password comes back unchanged from UnsealPassword.
  if (password.empty()) return password;
  return std::string(SealedPrefix) + Crypto::ToBase64(Crypto::Seal(KeyStore::DeviceKey(), password));
}

std::string UnsealPassword(const std::string& stored) {
  // A password stored in the clear still loads, and the next write seals it.
  if (!stored.starts_with(SealedPrefix)) return stored;
  const auto sealed = Crypto::FromBase64(stored.substr(SealedPrefix.size()));
  const auto password = sealed ? Crypto::Unseal(KeyStore::DeviceKey(), *sealed) : std::nullopt;
  // Bad Base64 and a failed unseal both end here; LocalStorage counts a DecodeError as an
  // unreadable file.
  if (!password) throw DecodeError("the password does not decrypt under this device's key");
  return *password;
}

}  // namespace

void Codec<BackUpData>::Read(const Value& value, BackUpData& target) {
  StoredBackUpData stored;
  Slot(&stored).Read(value);
  target.id = stored.id;
  target.password = UnsealPassword(stored.password);
}

void Codec<BackUpData>::Write(ValueWriter& writer, const BackUpData& source) {
  Codec<StoredBackUpData>::Write(writer, {source.id, SealPassword(source.password)});
}

}  // namespace Vantle
