#include "ui/main_scene/start_scene.h"

#include "base/log.h"
#include "core/texts/failure_words.h"
#include "core/texts/start.h"
#include "engine/layout/binder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace Vantle {

VANTLE_COMPONENT(StartScene)

void StartScene::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(splashCanvasGroup, screenButton, failure, failureMessage, failureReason);
  BIND_ACTIONS(OnScreenClick, OnCloseButtonClick);
}

void StartScene::OnStart() {
  SplashFadeIn();
  LoadNextScene();
}

void StartScene::SplashFadeIn() {
  state = State::FadeIn;
  tween = Animate(splashCanvasGroup).Fade(1, fadeTime).OnComplete([this] { SplashWait(); });
}

void StartScene::SplashWait() {
  state = State::Wait;
  tween = DelayReal(splashWaitTime, [this] { SplashFadeOut(); });
}

void StartScene::SplashFadeOut() {
  state = State::FadeOut;
  tween = Animate(splashCanvasGroup).Fade(0, fadeTime).OnComplete([this] { NextScene(); });
}

// The main scene holds every popup, so a failure to build it can only be told here.
void StartScene::LoadNextScene() {
  try {
    asyncOperation = Scenes::Load("MainScene", SceneLoadMode::Replace);
    asyncOperation->AllowActivation = false;
  } catch (const std::exception& error) {
    Log::Error("Exception: {0}", error.what());
    loadError = std::current_exception();
  }
}

void StartScene::NextScene() {
  if (isLoadNextScene || failure->IsActive()) return;
  if (!asyncOperation) return ShowFailure(loadError);
  asyncOperation->AllowActivation = true;
  isLoadNextScene = true;
  StartRoutine(WaitForMainScene());
}

// A main scene that loads replaces this one, and ends this routine with it.
Routine StartScene::WaitForMainScene() {
  const auto load = asyncOperation;
  co_await WaitUntil([&] { return load->IsDone; });
  if (load->Failed) ShowFailure(load->Exception);
}

namespace {

std::string ReasonOf(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& thrown) {
    return thrown.what();
  }
  return "";
}

}  // namespace

// A game whose files are whole but which the device fails to read is not mended by installing it again: the device is
// named, and the path that it failed, which tells the player nothing, stays in the log.
void StartScene::ShowFailure(const std::exception_ptr& error) {
  tween.Kill();
  screenButton->SetEnabled(false);
  splashCanvasGroup->Alpha = 1;
  const FailureCause cause = CauseOf(error);
  const bool deviceFailed = cause != FailureCause::None;
  failureMessage->Text = deviceFailed ? FailureWords(cause, WayOn::Retry) : GameString::StartFailureMessage;
  failureReason->Text = deviceFailed ? "" : ReasonOf(error);
  failure->SetActive(true);
}

void StartScene::OnScreenClick() {
  if (!asyncOperation && !loadError) return;  // Before the start, disabling the button would only cost the skip.
  if (state != State::FadeOut) tween.Complete();
  screenButton->SetEnabled(false);
  NextScene();
}

void StartScene::OnCloseButtonClick() { Stage::Quit(); }

}  // namespace Vantle
