// The commands that spoil a save file or a downloaded one between two launches, as a failing disk or another program
// might.
#include "assets/download/asset_bundle_download_manager.h"
#include "base/files.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "engine/platform/blob_store.h"
#include "pilot/pilot.h"

namespace Vantle::Piloting {

// damage-save UserLocalData [previous]: stops the game, overwrites the file with bytes that hold no record (with
// `previous`, the copy kept before its last save too) and starts the game again.
PILOT_COMMAND(DamageSave, "damage-save") {
  Require(command.At(0).Text == UserLocalData::TypeName, "damage-save takes UserLocalData");
  const bool withPrevious = command.Words.size() > 1 && command.At(1).Text == "previous";
  pilot.Restart(std::nullopt, [withPrevious] {
    const std::string fileName = LocalStorage::GetFileName<UserLocalData>();
    Require(BlobStore::Exists(fileName), "there is no user file to damage");
    BlobStore::Save(fileName, "\xc1 spoilt");
    if (withPrevious) BlobStore::Save(LocalStorage::GetPreviousFileName<UserLocalData>(), "\xc1 spoilt");
  });
}

namespace {

// What a failing disk leaves of a file: `truncate` keeps its first half, `zero` keeps its length with nothing in it,
// `flip` spoils bytes in its middle, which only reading the entries there finds.
std::string Damaged(const std::string& kind, std::string bytes) {
  if (kind == "truncate") return bytes.substr(0, bytes.size() / 2);
  if (kind == "zero") return std::string(bytes.size(), '\0');
  Require(kind == "flip", "damage-bundle takes truncate, zero or flip");
  for (size_t i = bytes.size() / 4; i < bytes.size() / 2; i += 7) bytes[i] = static_cast<char>(~bytes[i]);
  return bytes;
}

}  // namespace

// damage-bundle KIND [FILE ...]: stops the game, damages those files of the download cache (every one without a name)
// and starts the game again.
PILOT_COMMAND(DamageBundle, "damage-bundle") {
  const std::string kind = command.At(0).Text;
  std::vector<std::string> names;
  for (size_t i = 1; i < command.Words.size(); ++i) names.push_back(command.At(i).Text);
  pilot.Restart(std::nullopt, [&kind, names]() mutable {
    if (names.empty()) {
      for (std::string& name : Files::List(AssetBundleDownloadManager::GetDirectoryPath())) {
        if (!name.ends_with(".damaged")) names.push_back(std::move(name));
      }
    }
    Require(!names.empty(), "there is no downloaded file to damage");
    for (const std::string& name : names) {
      Require(AssetBundleDownloadManager::ExistFile(name), "there is no downloaded file " + name);
      const std::string path = AssetBundleDownloadManager::GetFilePath(name);
      Files::Write(path, Damaged(kind, Files::Read(path).value_or("")));
    }
  });
}

}  // namespace Vantle::Piloting
