#pragma once

#include <string>

namespace Vantle {

// Folders under the temporary cache directory.
struct LocalStorageConstant {
  static constexpr const char* TEMP_DIR_BANNER_IMAGE = "Banner";
  static constexpr const char* TEMP_DIR_GACHA_BACKGROUND_IMAGE = "Gacha/Background";
  static constexpr const char* TEMP_DIR_GACHA_TITLE_IMAGE = "Gacha/Title";
};

// The cache of banner pictures.
struct LocalStorageManager {
  // Ends with a slash.
  static std::string GetDirPathBannerImage();
  static void DeleteBannerImageFile();
};

}  // namespace Vantle
