/*
 * Gathers the bundles of a story's script, figures, effects and voices from its master row and
 * loads them together. An unknown story id enters nothing, but LoadLoaders still runs.
 */
#include "assets/screens/story_resource_services.h"

#include "base/log.h"
#include "data/master_repositories.h"
#include "domain/story/json_param.h"

namespace Vantle {

void StoryLoadResourceService::Load(int storyId) {
  if (const auto story = MasterStoryRepository().Find(storyId)) {
    entryAssetBundle(story->assetbundleId);
    for (const int id : JsonParam::Read(story->storyCharacterJson)) {
      if (const auto figure = MasterStoryCharacterRepository().Find(id)) entryAssetBundle(figure->assetbundleId);
    }
    for (const int soundId : JsonParam::Read(story->seJson)) entrySoundAssetBundleTagName(soundId);
    // Integer division drops the last three digits: voice ids 12000 to 12999 all give bundle 12.
    for (const int voiceId : JsonParam::Read(story->voiceJson)) entryAssetBundle(voiceId / VoiceIdsPerBundle);
  }
  LoadLoaders();
}

void StoryLoadResourceService::entrySoundAssetBundleTagName(int soundId) {
  // Ids below 1 are passed over silently, while an unknown positive id is logged.
  if (soundId < 1) return;
  if (const auto sound = MasterSoundRepository().Find(soundId)) {
    entryAssetBundle(sound->assetbundleId);
  } else {
    Log::Warning("Not Found MasterSoundDto Id:{0}", soundId);
  }
}

}  // namespace Vantle
