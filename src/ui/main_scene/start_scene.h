// The splash, behind which the main scene loads. A tap skips it. When the main scene cannot be built, nothing else can
// run, so the splash says so and offers only to close the game.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "engine/scene/canvas_group.h"

namespace Vantle {

class Button;
class Label;
struct SceneLoad;

class StartScene : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnScreenClick();
  void OnCloseButtonClick();

 private:
  enum class State : int { FadeIn = 0, Wait = 1, FadeOut = 2 };

  static constexpr float fadeTime = 0.5f;
  static constexpr float splashWaitTime = 2.5f;

  void OnCreate() override { splashCanvasGroup->Alpha = 0; }
  void OnStart() override;

  void SplashFadeIn();
  void SplashWait();
  void SplashFadeOut();
  void LoadNextScene();
  void NextScene();
  Routine WaitForMainScene();
  void ShowFailure(const std::exception_ptr& error);

  Ref<CanvasGroup> splashCanvasGroup;
  Ref<Button> screenButton;
  Ref<Node> failure;
  Ref<Label> failureMessage;
  Ref<Label> failureReason;  // For a report: the file and line of what could not be built.
  State state = State::FadeIn;
  Tween tween;  // The present phase.
  std::shared_ptr<SceneLoad> asyncOperation;
  std::exception_ptr loadError;  // Why the main scene could not even be asked for.
  bool isLoadNextScene = false;  // The main scene may activate.
};

}  // namespace Vantle
