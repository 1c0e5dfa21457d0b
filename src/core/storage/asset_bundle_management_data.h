// A saved list of bundle versions. The login checks it for outdated bundles; the downloads themselves keep their
// versions in the preferences.
#pragma once

#include <memory>
#include <vector>

#include "base/fields.h"
#include "core/singletons/singleton_base.h"
#include "core/storage/local_storage_data.h"

namespace Vantle {

struct AssetBundleVersionData {
  int id = 0;
  int version = 0;
  VANTLE_FIELDS(id, version)
};

struct AssetBundleManagementData : ILocalStorageData {
  static constexpr const char* TypeName = "AssetBundleManagementData";

  std::vector<AssetBundleVersionData> versionDataList;
  VANTLE_FIELDS(versionDataList)
};

// Holds a copy of the saved list from Load until Save or Dispose.
class AssetBundleManagementDataManager : public SingletonBase<AssetBundleManagementDataManager> {
 public:
  void Load();
  // Null while no copy is loaded.
  const std::vector<AssetBundleVersionData>* AssetBundleVersionDataList() const;

  // These two need a loaded copy. Get gives null for an id that is not listed.
  AssetBundleVersionData* Get(int assetbundleId);
  void Add(int assetbundleId, int version);

  void Update(int assetbundleId, int version);
  void Save();
  void Dispose() { assetBundleManagementData.reset(); }

 private:
  std::shared_ptr<AssetBundleManagementData> assetBundleManagementData;
};

}  // namespace Vantle
