/*
 * Builds the path of the banner folder and empties that folder, name by name.
 */
#include "core/storage/local_storage_manager.h"

#include "base/files.h"
#include "engine/platform/directories.h"

namespace Vantle {

std::string LocalStorageManager::GetDirPathBannerImage() {
  return Directories::TemporaryCache() + "/" + LocalStorageConstant::TEMP_DIR_BANNER_IMAGE + "/";
}

// The slash that ends the path lets each listed name be appended directly.
void LocalStorageManager::DeleteBannerImageFile() {
  const std::string directory = GetDirPathBannerImage();
  for (const auto& name : Files::List(directory)) Files::Remove(directory + name);
}

}  // namespace Vantle
