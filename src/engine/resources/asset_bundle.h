// A zip file of named, typed assets. Each entry is "<type>/<name>.<extension>", such as "sprite/icon000001.svg".
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/asset.h"

struct zip;

namespace Vantle {

struct AssetType;

// Done in a later frame than the one that asked; the result is null on a failure.
template <class T>
struct PendingLoad {
  bool IsDone = false;
  T Result;
};

// The file is closed when the last pointer goes. Loaded assets outlive it.
class AssetBundle : public AssetSource, public std::enable_shared_from_this<AssetBundle> {
 public:
  // Null when the file is missing or is not a whole zip file.
  static std::shared_ptr<AssetBundle> Open(const std::string& path);
  // What is wrong with bytes meant to be a bundle, each entry read whole; nothing when they are sound.
  static std::optional<std::string> FindDamage(std::string_view bytes);
  static std::shared_ptr<PendingLoad<std::shared_ptr<AssetBundle>>> OpenAsync(std::string path);

  explicit AssetBundle(zip* archive);
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;
  ~AssetBundle() override;

  // Null when there is no such asset, or, with an error in the log, when it is damaged.
  AssetPtr Load(std::string_view name);
  template <class T>
  std::shared_ptr<const T> Load(std::string_view name) {
    return AssetAs<T>(Load(name));
  }
  std::shared_ptr<PendingLoad<AssetPtr>> LoadAsync(std::string name);

  // The file of an asset of a type that decodes on any thread, not loaded yet, read whole for decoding elsewhere and
  // handing back with Keep. Nothing for any other asset, or for one that cannot be read (Damage then tells why).
  struct UnreadAsset {
    AssetFile File;  // Without a source: its neighbours are this bundle's, on this thread.
    const AssetType* Type = nullptr;
  };
  std::optional<UnreadAsset> ReadForAnyThread(std::string_view name);
  bool IsForAnyThread(std::string_view name) const;
  // What Load would give for it from now on, unless it was loaded meanwhile.
  void Keep(std::string_view name, AssetPtr asset);
  std::vector<std::string> AssetNames() const;
  // Why an entry could not be read, once one could not: the file is damaged although it opened. Empty until then.
  const std::string& Damage() const { return damage; }

  // What the bundle's templates see: its own assets, then the built-in ones.
  AssetPtr Find(std::string_view name) override;

 private:
  struct Entry {
    std::uint64_t index = 0;
    std::string type;
    std::string extension;
  };

  // Null, with its damage noted, when it cannot be read.
  std::optional<AssetFile> ReadFile(std::string_view name, const Entry& entry);

  zip* archive;
  std::string damage;
  std::map<std::string, Entry, std::less<>> entries;
  std::map<std::string, AssetPtr, std::less<>> loaded;
};

}  // namespace Vantle
