#include "assets/screens/story_resource_services.h"

#include "base/codec/json.h"
#include "base/log.h"
#include "data/master_repositories.h"

namespace Vantle {
namespace {

// The thousands of a voice id are the id of its bundle.
constexpr int VoiceIdsPerBundle = 1000;

struct StoryIdList {
  std::vector<int> array;
  VANTLE_FIELDS(array)
};

std::vector<int> ReadStoryIds(const std::string& json) {
  if (json.empty()) return {};
  try {
    return FromJson<StoryIdList>(json).array;
  } catch (const DecodeError&) {
    return {};
  }
}

}  // namespace

void StoryLoadResourceService::Load(int storyId) {
  if (const auto story = MasterStoryRepository().Find(storyId)) {
    entryAssetBundle(story->assetbundleId);
    for (const int id : ReadStoryIds(story->storyCharacterJson)) {
      if (const auto figure = MasterStoryCharacterRepository().Find(id)) entryAssetBundle(figure->assetbundleId);
    }
    for (const int soundId : ReadStoryIds(story->seJson)) entrySoundAssetBundleTagName(soundId);
    for (const int voiceId : ReadStoryIds(story->voiceJson)) entryAssetBundle(voiceId / VoiceIdsPerBundle);
  }
  LoadLoaders();
}

void StoryLoadResourceService::entrySoundAssetBundleTagName(int soundId) {
  if (soundId < 1) return;
  if (const auto sound = MasterSoundRepository().Find(soundId)) {
    entryAssetBundle(sound->assetbundleId);
  } else {
    Log::Warning("Not Found MasterSoundDto Id:{0}", soundId);
  }
}

}  // namespace Vantle
