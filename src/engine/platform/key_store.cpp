/*
 * Reads the key from the configuration folder; a missing file or one of the wrong length is
 * replaced by a new random key.
 */
#include "engine/platform/key_store.h"

#include "base/crypto.h"
#include "base/files.h"
#include "engine/platform/directories.h"

namespace Vantle {

std::string KeyStore::DeviceKey() {
  const std::string path = Directories::Configuration() + "/device.key";
  std::string key = Files::Read(path).value_or("");
  if (key.size() != Crypto::KeySize) {
    key = Crypto::RandomBytes(Crypto::KeySize);
    Files::Write(path, key);
  }
  return key;
}

}  // namespace Vantle
