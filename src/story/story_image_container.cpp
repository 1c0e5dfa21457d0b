/*
 * Loads the pictures of a story's actors one at a time and keeps them by character id. LoadNext
 * starts a load and returns, and OnLoadImage stores the result and calls LoadNext again, until the
 * list is used up and Complete runs.
 */
#include "story/story_image_container.h"

#include "assets/bundles/kinds/story_asset_bundles.h"
#include "base/log.h"
#include "data/master_repositories.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(StoryImageContainer)

void StoryImageContainer::Initialize() {
  sprites.clear();
  loadReserveList.clear();
}

void StoryImageContainer::LoadImages(int id, const ActorTable& actors) {
  storyId = id;
  loadIndex = 0;
  for (const auto& actor : actors.Values()) {
    // Actors may share a picture; each id is queued once.
    if (std::count(loadReserveList.begin(), loadReserveList.end(), actor->ActorImage) == 0) {
      loadReserveList.push_back(actor->ActorImage);
    }
  }
  LoadNext();
}

void StoryImageContainer::LoadNext() {
  for (; loadIndex < loadReserveList.size(); ++loadIndex) {
    currentId = loadReserveList[loadIndex];
    if (const auto row = MasterStoryCharacterRepository().Find(currentId)) {
      return StoryCharacterAssetBundle().LoadStoryCharacterImageAsyncByAssetBundleId(
          row->assetbundleId, {this, &StoryImageContainer::OnLoadImage});
    }
  }
  Complete();
}

void StoryImageContainer::OnLoadImage(SpritePtr sprite) {
  // currentId still names this picture, because the next load starts only below.
  if (sprite) sprites[currentId] = std::move(sprite);
  // LoadNext returned from inside its loop, so the loop's own increment did not run.
  ++loadIndex;
  LoadNext();
}

SpritePtr StoryImageContainer::GetImage(int storyCharacterId) const {
  const auto found = sprites.find(storyCharacterId);
  if (found != sprites.end()) return found->second;
  Log::Warning("Not Found StoryCharacterImage:{0}", storyCharacterId);
  return nullptr;
}

}  // namespace Vantle
