// The asset types that have registered themselves (asset.h).
#pragma once

#include <vector>

#include "engine/resources/asset.h"

namespace Vantle {

struct AssetType {
  std::string Name;
  AssetDecoder Decode = nullptr;
  std::vector<std::string> Extensions;
  bool OnAnyThread = false;  // Its decoder touches nothing but its file.

  static const std::vector<AssetType>& All();
  // Null, with an error in the log, for a file that does not decode.
  AssetPtr DecodeOrLog(const AssetFile& file) const;
};

// Splits "name#fragment".
AssetFile AssetFileNamed(std::string_view name);
std::string_view WithoutFragment(std::string_view name);

}  // namespace Vantle
