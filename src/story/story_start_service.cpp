/*
 * Prepares a story in a chain of callbacks: resources, script, images, then sounds. Each step sets
 * its handlers before it starts the next, and detaches them when the script loader or image
 * container reports back. The chain ends in OnCompleteHandler with the actors and actions, or in
 * OnErrorHandler when the script can't be loaded or turned into a story.
 */
#include "story/story_start_service.h"

#include "assets/bundles/asset_bundle_loaders.h"
#include "assets/bundles/typed_asset_bundles.h"
#include "assets/screens/story_resource_services.h"
#include "assets/sound/sound_manager.h"
#include "base/log.h"
#include "core/constants/resource_path.h"
#include "data/master_repositories.h"
#include "domain/story/json_param.h"
#include "story/story_image_container.h"
#include "story/story_script_loader.h"

namespace Vantle {
namespace {

// Splits the voice id into a bundle number and a place within it. If PerBundle were 100, voice
// 1234 would ask for 12 and 34. A voice already registered is not loaded again, and a null clip is
// skipped.
void LoadStoryVoice(const Ref<SoundManager>& sound, int voice) {
  constexpr int PerBundle = StoryLoadResourceService::VoiceIdsPerBundle;
  const std::string key = std::to_string(voice);
  if (sound->IsExistInGameVoice(key)) return;
  CharacterVoiceAssetBundle().LoadVoiceSyncByAssetBundleId(voice / PerBundle, voice % PerBundle,
                                                           [sound, key](const AudioClipPtr& clip) {
                                                             if (clip) sound->AddStoryVoice(key, clip);
                                                           });
}

void LoadStorySe(const Ref<SoundManager>& sound, int soundId) {
  const std::string key = std::to_string(soundId);
  // Ids without a row in the sound master are skipped before any bundle is asked for.
  if (sound->IsExistInGameSE(key) || !MasterSoundRepository().Find(soundId)) return;
  SeAssetBundle().LoadSeSync(soundId, [sound, key](const AudioClipPtr& clip) {
    if (clip) sound->AddStorySE(key, clip);
  });
}

}  // namespace

void UnloadCurrentAssetBundles() {
  if (const auto loader = AssetBundleAsyncLoader::GetInstance()) loader->UnloadCurrentAssetBundle();
  if (const auto loader = AssetBundleSyncLoader::GetInstance()) loader->UnloadCurrentAssetBundle();
}

// The service must already be owned by a shared_ptr, since shared_from_this throws otherwise.
void StoryStartService::Start(int id, const Ref<StoryScriptLoader>& loader, const Ref<StoryImageContainer>& container) {
  storyId = id;
  storyScriptLoader = loader;
  storyImageContainer = container;
  const auto resources = std::make_shared<StoryLoadResourceService>();
  resources->OnCompleteHander = {shared_from_this(), &StoryStartService::LoadScript};
  resources->Load(storyId);
}

void StoryStartService::LoadScript() {
  if (!storyScriptLoader) return;  // The screen was closed during the download.
  storyScriptLoader->SetName(Format(ResourcePath::StoryScript, storyId));
  storyScriptLoader->OnCompleteHandler = {shared_from_this(), &StoryStartService::OnLoadScriptComplete};
  storyScriptLoader->OnErrorHandler = {shared_from_this(), &StoryStartService::OnLoadScriptError};
  storyScriptLoader->LoadScript(storyId);
}

// Detaches this service, so that a later load by the same loader doesn't report here.
void StoryStartService::ReleaseScriptLoader() const {
  storyScriptLoader->OnCompleteHandler.Clear();
  storyScriptLoader->OnErrorHandler.Clear();
}

void StoryStartService::OnLoadScriptError(const Ref<LocalResorceLoader>& /*loader*/) {
  ReleaseScriptLoader();
  OnErrorHandler();
}

void StoryStartService::OnLoadScriptComplete(const Ref<LocalResorceLoader>& /*loader*/) {
  ReleaseScriptLoader();
  try {
    // The script comes from the repository, where the loader put it just before this handler ran.
    // An exception while the story is built is logged and ends in OnErrorHandler instead of
    // leaving the callback.
    story = StoryFactory().Create(storyId, Deref(StoryScriptRepository().Find(storyId)));
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return OnErrorHandler();
  }
  LoadImages();
}

void StoryStartService::LoadImages() {
  storyImageContainer->OnCompleteHandler = {shared_from_this(), &StoryStartService::OnLoadImagesFinished};
  // A failure to load images takes the same path as success, so it doesn't keep the story from
  // starting.
  storyImageContainer->OnErrorHandler = storyImageContainer->OnCompleteHandler;
  storyImageContainer->LoadImages(storyId, story->Actors);
}

void StoryStartService::OnLoadImagesFinished() {
  storyImageContainer->OnCompleteHandler.Clear();
  storyImageContainer->OnErrorHandler.Clear();
  // Sounds are loaded before the unloading, so the bundles they open are covered by it as well.
  LoadSounds();
  UnloadCurrentAssetBundles();
  OnCompleteHandler(StoryPayload{story->Actors, story->Actions});
}

void StoryStartService::LoadSounds() const {
  const auto sound = SoundManager::GetInstance();
  // Without a sound manager or a master row the story still starts, only without these sounds.
  if (!sound) return;
  sound->InitializeStorySound();
  const auto row = MasterStoryRepository().Find(storyId);
  if (!row) return;
  for (const int voice : JsonParam::Read(row->voiceJson)) LoadStoryVoice(sound, voice);
  for (const int soundId : JsonParam::Read(row->seJson)) LoadStorySe(sound, soundId);
}

}  // namespace Vantle
