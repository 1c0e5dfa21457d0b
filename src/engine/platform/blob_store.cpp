/*
 * Turns each name into a path in the saves folder under the persistent data and hands it to the
 * file helpers; PathOf refuses an unsafe name before anything is touched.
 */
#include "engine/platform/blob_store.h"

#include "base/files.h"
#include "base/format.h"
#include "base/require.h"
#include "engine/platform/directories.h"

namespace Vantle {

std::string BlobStore::PathOf(const std::string& name) {
  Require(Files::IsSafeName(name), "a save file's name may not leave its folder");
  return Directories::PersistentData() + "/saves/" + name;
}

void BlobStore::Save(const std::string& name, std::string_view bytes) { Files::Write(PathOf(name), bytes); }

std::optional<std::string> BlobStore::Load(const std::string& name) { return Files::Read(PathOf(name)); }

bool BlobStore::Exists(const std::string& name) { return Files::Exists(PathOf(name)); }

void BlobStore::Delete(const std::string& name) { Files::Remove(PathOf(name)); }

std::string BlobStore::SetAside(const std::string& name) {
  // Counts up to the first free path, so earlier damaged copies stay: if x.damaged-1 exists, x
  // becomes x.damaged-2.
  for (int number = 1;; ++number) {
    std::string aside = Format("{0}.damaged-{1}", PathOf(name), number);
    if (Files::Exists(aside)) continue;
    Files::Rename(PathOf(name), aside);
    return aside;
  }
}

}  // namespace Vantle
