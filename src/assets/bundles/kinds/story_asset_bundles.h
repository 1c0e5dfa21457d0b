// The scripts of stories and the figures that appear in them.
#pragma once

#include "assets/bundles/asset_bundle_base.h"

namespace Vantle {

class StoryAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int storyId);
  static std::string GetTagName(int storyId);

  void LoadStoryDataSync(int storyId, const ObjectCallback& callback);
};

class StoryCharacterAssetBundle : public AssetBundleBase {
 public:
  static std::string GetTagName(int storyCharacterId);

  void LoadStoryCharacterImageAsyncByAssetBundleId(int id, const SpriteCallback& callback);
};

}  // namespace Vantle
