#include "ui/main_scene/start_scene.h"

#include "engine/layout/binder.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"

namespace Vantle {

VANTLE_COMPONENT(StartScene)

void StartScene::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(splashCanvasGroup, screenButton);
  BIND_ACTIONS(OnScreenClick);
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

void StartScene::LoadNextScene() {
  asyncOperation = Scenes::Load("MainScene", SceneLoadMode::Replace);
  asyncOperation->AllowActivation = false;
}

void StartScene::NextScene() {
  if (asyncOperation) asyncOperation->AllowActivation = true;
}

void StartScene::OnScreenClick() {
  if (!asyncOperation) return;  // Before the start, disabling the button would only cost the player the skip.
  if (state != State::FadeOut) tween.Complete();
  screenButton->SetEnabled(false);
  NextScene();
}

}  // namespace Vantle
