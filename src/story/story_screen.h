// A story, added on top of the battle. It loads and plays itself, then returns to the battle and is unloaded.
#pragma once

#include "domain/story/story.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class StoryBalloon;
class StoryImageContainer;
class StoryPayloadRenderer;
class StoryScreenStage;
class StoryScriptLoader;

class StoryScene : public StandardSubScene {};

class StoryScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override {}

  void OnStoryStartComplete(const StoryPayload& payload);
  void OnScreenClick();
  void OnFeedButton();
  void OnSkipButton();
  // Unless forced, a story that follows a battle first closes the curtain.
  void Close(bool isForce);

 private:
  void Prepare();
  void OnStoryStartError();
  void OnSkipYes();
  void OnStoryComplete();
  Routine CloseCurtain();

  Ref<StoryScriptLoader> storyScriptLoader;
  Ref<StoryImageContainer> storyImageContainer;
  Ref<StoryScreenStage> stage;
  Ref<StoryBalloon> storyBalloon;
  Ref<Node> screenHitArea;
  Ref<StoryPayloadRenderer> storyPayloadRenderer;
  int storyId = 0;
  bool isResultStory = false;
  bool closing = false;  // The end of the story and a skip may both ask for it.
};

}  // namespace Vantle
