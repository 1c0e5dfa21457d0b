// The splash, behind which the main scene loads. A tap skips it.
#pragma once

#include <memory>

#include "engine/scene/canvas_group.h"

namespace Vantle {

class Button;
struct SceneLoad;

class StartScene : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnScreenClick();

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

  Ref<CanvasGroup> splashCanvasGroup;
  Ref<Button> screenButton;
  State state = State::FadeIn;
  Tween tween;  // The present phase.
  std::shared_ptr<SceneLoad> asyncOperation;
};

}  // namespace Vantle
