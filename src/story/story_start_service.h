// Loads all that a story needs, step by step: its bundles, its script, its pictures, its voices and sound effects.
#pragma once

#include "base/handler.h"
#include "domain/story/story.h"

namespace Vantle {

class LocalResorceLoader;
class StoryImageContainer;
class StoryScriptLoader;

// The bundle that each of the two loaders has open.
void UnloadCurrentAssetBundles();

class StoryStartService : public std::enable_shared_from_this<StoryStartService> {
 public:
  Handler<void(const StoryPayload&)> OnCompleteHandler;
  // The script is missing, unreadable or holds a line of an unknown type.
  Handler<void()> OnErrorHandler;

  void Start(int id, const Ref<StoryScriptLoader>& loader, const Ref<StoryImageContainer>& container);

 private:
  void LoadScript();
  void OnLoadScriptComplete(const Ref<LocalResorceLoader>& loader);
  void OnLoadScriptError(const Ref<LocalResorceLoader>& loader);
  void ReleaseScriptLoader() const;
  void LoadImages();
  void OnLoadImagesFinished();
  void LoadSounds() const;

  int storyId = 0;
  Ref<StoryScriptLoader> storyScriptLoader;
  Ref<StoryImageContainer> storyImageContainer;
  std::shared_ptr<Story> story;
};

}  // namespace Vantle
