/*
 * Runs one story from loading to unloading. Show calls Prepare, which starts StoryStartService;
 * its success hands the payload to the renderer, and its failure ends the story as if it had been
 * played. Taps either complete the line being typed or ask for the next action. The end of the
 * story and a confirmed skip both lead to Close, which may run twice: once to lower the curtain
 * and once, forced, to leave.
 */
#include "story/story_screen.h"

#include "assets/sound/sound_manager.h"
#include "assets/sound/sound_play_manager.h"
#include "core/texts/equipment.h"
#include "engine/layout/binder.h"
#include "story/story_balloon.h"
#include "story/story_image_container.h"
#include "story/story_payload_renderer.h"
#include "story/story_screen_stage.h"
#include "story/story_script_loader.h"
#include "story/story_start_service.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_transition.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/popups/confirm_popup.h"

namespace Vantle {

VANTLE_COMPONENT(StoryScene)
VANTLE_COMPONENT(StoryScreen)

void StoryScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(screenHitArea);
  BIND_PEERS(storyScriptLoader, storyImageContainer, stage, storyBalloon, storyPayloadRenderer);
  BIND_ACTIONS(OnScreenClick, OnFeedButton, OnSkipButton);
}

void StoryScreen::Initialize() {
  storyImageContainer->Initialize();
  stage->Initialize();
  storyBalloon->Initialize();
}

void StoryScreen::Show() {
  ScreenBase::Show();
  Prepare();
}

void StoryScreen::Prepare() {
  // Off until the first spoken line, when the renderer switches it on.
  screenHitArea->SetActive(false);
  const auto arguments = GetArgments<StoryScreenArguments>();
  storyId = arguments.StoryId;
  // Story id 0 never counts as a result story, so it closes without the curtain.
  isResultStory = storyId != 0 && arguments.IsResultStory;

  const auto service = std::make_shared<StoryStartService>();
  // Both handlers are set before Start, so that an immediate answer finds them.
  service->OnCompleteHandler = {this, &StoryScreen::OnStoryStartComplete};
  service->OnErrorHandler = {this, &StoryScreen::OnStoryStartError};
  service->Start(storyId, storyScriptLoader, storyImageContainer);
}

void StoryScreen::OnStoryStartComplete(const StoryPayload& payload) {
  // A skip may have closed the screen while the story was still loading.
  if (closing) return;
  content->SetActive(true);
  storyPayloadRenderer->OnCompleteHandler = {this, &StoryScreen::OnStoryComplete};
  storyPayloadRenderer->Render(payload);
}

// The failure may come while the scene is still starting, which is too early to leave it.
void StoryScreen::OnStoryStartError() {
  Delay(0, [this] { OnStoryComplete(); });
}

void StoryScreen::OnScreenClick() {
  SoundPlayManager::PlaySEClickEnter2Button();
  if (storyPayloadRenderer->IsActing()) return;  // The story goes on by itself.
  // The first tap on a line that is still being typed only completes it; the next one moves on.
  if (storyBalloon->IsPlaying()) return storyBalloon->Feed();
  storyBalloon->HideSend();
  storyPayloadRenderer->PlayNextAction();
}

void StoryScreen::OnFeedButton() { storyBalloon->Feed(); }

void StoryScreen::OnSkipButton() {
  SoundPlayManager::PlaySEClickEnter1Button();
  ConfirmPopup::Open(GameString::StorySkipConfirmMessage, {this, &StoryScreen::OnSkipYes});
}

void StoryScreen::OnSkipYes() {
  // Stopped first, so that no pause or typing goes on behind the curtain.
  storyPayloadRenderer->Stop();
  Close(false);
}

void StoryScreen::OnStoryComplete() {
  storyPayloadRenderer->OnCompleteHandler.Clear();
  Close(false);
}

void StoryScreen::Close(bool isForce) {
  // The first Close(false) sets closing and goes on, and a second one returns here. CloseCurtain's
  // Close(true) passes although closing is already set.
  if (std::exchange(closing, true) && !isForce) return;
  if (isResultStory && !isForce) {
    StartRoutine(CloseCurtain());
    return;
  }
  Hide();
  SubSceneManager::Instance()->Return();
  if (const auto sound = SoundManager::GetInstance()) sound->ClearStorySound();
  StoryScriptRepository().Clear();
  UnloadCurrentAssetBundles();
  // Comes last, after the story's sound, scripts and bundles have been released.
  SubSceneManager::Instance()->UnloadScene<StoryScene>();
}

Routine StoryScreen::CloseCurtain() {
  co_await NextFrame();
  // The transition is shared, so the handler is taken off once it has run; a later curtain would
  // otherwise close this screen again.
  ScreenTransition::Instance()->OnCompleteHandler = {this, [this] {
                                                       ScreenTransition::Instance()->OnCompleteHandler.Clear();
                                                       Close(true);
                                                     }};
  ScreenTransition::Instance()->PlayCloseEffect();
}

}  // namespace Vantle
