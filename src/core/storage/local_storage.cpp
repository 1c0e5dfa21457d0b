#include "core/storage/local_storage.h"

#include <optional>
#include <set>

#include "base/log.h"
#include "base/static_store.h"
#include "core/application/build_settings.h"
#include "core/storage/sha256.h"
#include "engine/platform/blob_store.h"

namespace Vantle {
namespace {

// Whether the bytes hold a record; if not, says why in `reason`.
bool HoldsRecord(const Handler<bool(std::string_view)>& unpack, std::string_view bytes, std::string& reason) {
  try {
    if (unpack(bytes)) return true;
    reason = "it holds no record";
  } catch (const DecodeError& error) {
    reason = error.what();
  }
  return false;
}

// The damaged files already reported: one that stays in place is read again at every load, and is reported once.
StaticStore<std::set<std::pair<std::string, std::string>>> reportedDamage;

// Sets aside a previous copy that holds no record, so that the save about to replace it does not destroy it.
void KeepDamagedPreviousCopy(const std::string& previousName, const Handler<bool(std::string_view)>& holdsRecord) {
  const auto previous = BlobStore::Load(previousName);
  std::string reason;
  if (!previous || HoldsRecord(holdsRecord, *previous, reason)) return;
  Log::Warning("The previous copy {0} is unreadable ({1}) and was moved to {2}", previousName, reason,
               BlobStore::SetAside(previousName));
}

}  // namespace

std::string LocalStorage::FileNameOf(std::string_view typeName) {
  return SHA256::Hash(typeName, BuildSettings::SaveFileSalt());
}

std::string LocalStorage::PreviousFileNameOf(std::string_view typeName) { return FileNameOf(typeName) + ".previous"; }

// The previous copy is written before the file, so that at every moment one of the two holds a whole record.
void LocalStorage::Write(std::string_view typeName, std::string_view bytes,
                         const Handler<bool(std::string_view)>& holdsRecord) {
  const std::string fileName = FileNameOf(typeName);
  const auto current = BlobStore::Load(fileName);
  // A record that has not changed is not written again: a device that is full or read-only then still serves it.
  if (current == bytes) return;
  if (current) {
    std::string reason;
    if (HoldsRecord(holdsRecord, *current, reason)) {
      KeepDamagedPreviousCopy(PreviousFileNameOf(typeName), holdsRecord);
      BlobStore::Save(PreviousFileNameOf(typeName), *current);
    } else {
      Log::Error("The save file of {0} is unreadable ({1}) and was moved to {2}", typeName, reason,
                 BlobStore::SetAside(fileName));
    }
  }
  BlobStore::Save(fileName, bytes);
}

LocalStorage::ReadResult LocalStorage::Read(std::string_view typeName, bool keepUnreadable,
                                            const Handler<bool(std::string_view)>& unpack) {
  const std::string fileName = FileNameOf(typeName);
  const std::optional<std::string> bytes = BlobStore::Load(fileName);
  std::string reason = "it is missing";
  if (bytes && HoldsRecord(unpack, *bytes, reason)) return ReadResult::Loaded;

  const std::optional<std::string> previous = BlobStore::Load(PreviousFileNameOf(typeName));
  std::string previousReason;
  if (previous && HoldsRecord(unpack, *previous, previousReason)) {
    const std::string aside = bytes ? BlobStore::SetAside(fileName) : "nowhere";
    BlobStore::Save(fileName, *previous);
    Log::Warning("The save file of {0} is unreadable ({1}) and was moved to {2}; its previous copy took its place",
                 typeName, reason, aside);
    return ReadResult::Loaded;
  }
  // The damaged bytes may still hold the only key to the account, so they are kept; and a record whose only copy is
  // damaged is not taken for one never saved.
  if (keepUnreadable && (bytes || previous)) {
    const std::string kept = bytes ? fileName : PreviousFileNameOf(typeName);
    if (reportedDamage->emplace(kept, bytes ? *bytes : *previous).second) {
      Log::Error("The save file of {0} is unreadable ({1}) and has no readable previous copy; it stays at {2}",
                 typeName, bytes ? reason : previousReason, BlobStore::PathOf(kept));
    }
    return ReadResult::Unreadable;
  }
  if (!bytes) return ReadResult::Missing;
  Log::Error("The save file of {0} is unreadable ({1}) and was moved to {2}", typeName, reason,
             BlobStore::SetAside(fileName));
  return ReadResult::Unreadable;
}

bool LocalStorage::Exists(std::string_view typeName) { return BlobStore::Exists(FileNameOf(typeName)); }

void LocalStorage::SetAside(std::string_view typeName) {
  for (const std::string& name : {FileNameOf(typeName), PreviousFileNameOf(typeName)}) {
    if (BlobStore::Exists(name)) Log::Warning("The save file {0} was moved to {1}", name, BlobStore::SetAside(name));
  }
}

void LocalStorage::Delete(std::string_view typeName) {
  BlobStore::Delete(FileNameOf(typeName));
  BlobStore::Delete(PreviousFileNameOf(typeName));
}

}  // namespace Vantle
