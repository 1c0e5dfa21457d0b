/*
 * Loads story data by story id and character images by bundle id. The story loader resolves its id
 * itself; for characters only the tag is derived from the master row, and the image loader expects
 * a bundle id already resolved.
 */
#include "assets/bundles/kinds/story_asset_bundles.h"

#include "assets/bundles/kinds/find_row_or_warn.h"
#include "core/texts/asset_names.h"
#include "data/master_repositories.h"

namespace Vantle {

int StoryAssetBundle::GetAssetBundleId(int storyId) {
  const auto row = FindRowOrWarn<MasterStoryRepository>(storyId, "masterStoryDto");
  return row ? row->assetbundleId : 0;
}

// The empty string marks a missing story row, which has also been logged.
std::string StoryAssetBundle::GetTagName(int storyId) {
  const auto row = FindRowOrWarn<MasterStoryRepository>(storyId, "masterStoryDto");
  return row ? CheckedTagName(row->assetbundleId) : "";
}

void StoryAssetBundle::LoadStoryDataSync(int storyId, const ObjectCallback& callback) {
  Locate(Sync, GetAssetBundleId(storyId), GameString::StoryAssetBundleObjectSuffix).OnLoadAsset(callback).LoadAsset();
}

std::string StoryCharacterAssetBundle::GetTagName(int storyCharacterId) {
  const auto row = FindRowOrWarn<MasterStoryCharacterRepository>(storyCharacterId, "masterStoryCharacterDto");
  return row ? CheckedTagName(row->assetbundleId) : "";
}

// A storyCharacterId does not work here, as nothing translates it.
void StoryCharacterAssetBundle::LoadStoryCharacterImageAsyncByAssetBundleId(int id, const SpriteCallback& callback) {
  Locate(Async, id, GameString::StoryCharacterAssetBundleObjectSuffix).OnLoadAsset(callback).LoadAsset();
}

}  // namespace Vantle
