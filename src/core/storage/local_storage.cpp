#include "core/storage/local_storage.h"

#include "base/log.h"
#include "core/application/build_settings.h"
#include "core/storage/sha256.h"
#include "engine/platform/blob_store.h"

namespace Vantle {

std::string LocalStorage::FileNameOf(std::string_view typeName) {
  return SHA256::Hash(typeName, BuildSettings::SaveFileSalt());
}

void LocalStorage::Write(std::string_view typeName, std::string_view bytes) {
  BlobStore::Save(FileNameOf(typeName), bytes);
}

LocalStorage::ReadResult LocalStorage::Read(std::string_view typeName, const Handler<bool(std::string_view)>& unpack) {
  const std::string fileName = FileNameOf(typeName);
  const auto bytes = BlobStore::Load(fileName);
  if (!bytes) return ReadResult::Missing;

  std::string reason = "it holds no record";
  try {
    if (unpack(*bytes)) return ReadResult::Loaded;
  } catch (const DecodeError& error) {
    reason = error.what();
  }
  // The damaged bytes may still hold the only key to the account, so they are kept.
  Log::Error("The save file of {0} is unreadable ({1}) and was moved to {2}", typeName, reason,
             BlobStore::SetAside(fileName));
  return ReadResult::Unreadable;
}

bool LocalStorage::Exists(std::string_view typeName) { return BlobStore::Exists(FileNameOf(typeName)); }

void LocalStorage::Delete(std::string_view typeName) { BlobStore::Delete(FileNameOf(typeName)); }

}  // namespace Vantle
