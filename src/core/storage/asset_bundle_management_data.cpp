/*
 * Edits the saved version list through a copy in memory. Load reads the file only if no copy is
 * held, and Save writes the copy and drops it, so the next Update reads the file again.
 */
#include "core/storage/asset_bundle_management_data.h"

#include "core/storage/local_storage.h"

namespace Vantle {

void AssetBundleManagementDataManager::Load() {
  if (!assetBundleManagementData) assetBundleManagementData = LocalStorage::LoadFromFile<AssetBundleManagementData>();
}

const std::vector<AssetBundleVersionData>* AssetBundleManagementDataManager::AssetBundleVersionDataList() const {
  return assetBundleManagementData ? &assetBundleManagementData->versionDataList : nullptr;
}

// The pointer leads into the vector, so a later Add may invalidate it.
AssetBundleVersionData* AssetBundleManagementDataManager::Get(int assetbundleId) {
  for (auto& entry : Deref(assetBundleManagementData).versionDataList) {
    if (entry.id == assetbundleId) return &entry;
  }
  return nullptr;
}

// Does not look for an existing id; after a duplicate, Get still finds the earlier entry. Update
// checks first.
void AssetBundleManagementDataManager::Add(int assetbundleId, int version) {
  Deref(assetBundleManagementData).versionDataList.push_back({assetbundleId, version});
}

void AssetBundleManagementDataManager::Update(int assetbundleId, int version) {
  Load();
  if (auto* entry = Get(assetbundleId)) {
    entry->version = version;
  } else {
    Add(assetbundleId, version);
  }
}

void AssetBundleManagementDataManager::Save() {
  LocalStorage::SaveToFile(assetBundleManagementData);
  Dispose();
}

}  // namespace Vantle
