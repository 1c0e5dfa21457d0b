// Music and sound effects.
#pragma once

#include "assets/bundles/asset_bundle_base.h"

namespace Vantle {

// Expects ids of the sound table, not bundle ids; no load here accepts a bundle id.
class BgmAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int soundId);
  static std::string GetTagName(int soundId);

  void LoadBgmSync(int soundId, const ClipCallback& callback);
  void LoadBgmAsync(int soundId, const ClipCallback& callback);
};

// Accepts any id of the sound table without checking that it belongs to an effect.
class SeAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int soundId);
  static std::string GetTagName(int soundId);

  void LoadSeSync(int soundId, const ClipCallback& callback);
  void LoadSeAsync(int soundId, const ClipCallback& callback);
};

}  // namespace Vantle
