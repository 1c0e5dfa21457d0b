// The effects of a story that take the whole screen. A blackout or whiteout covers it until a fade-in.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Vantle {

class Graphic;

class StoryScreenEfffectBase : public Component {
 public:
  static constexpr float Duration = 0.5f;

  Handler<void()> OnCompleteHandler;  // Cleared by being called.

  void Bind(Binder& bind) override;
  // A duration of 0 or less stands for the effect's own.
  virtual void Play(float /*duration*/) {}
  virtual void Complete() { OnCompleteHandler.CallOnce(); }
  virtual void Stop() { tween.Kill(); }

 protected:
  float TimeFor(float duration) const { return duration > 0 ? duration : animationTime; }
  // Replaces the running tween, and completes with the new one.
  void Run(const Tween& next);

 private:
  void OnDestroy() override { Stop(); }

  float animationTime = Duration;
  Tween tween;
};

class StoryScreenShake : public StoryScreenEfffectBase {
 public:
  void Bind(Binder& bind) override;
  void Play(float duration) override;
  void Complete() override;
  void Stop() override;

 private:
  void PutStageBack() const;

  Ref<Node> stage;
  float strength = 10;
};

// What the three effects on the overlay share.
class StoryOverlayEffect : public StoryScreenEfffectBase {
 public:
  void Bind(Binder& bind) override;

 protected:
  void Cover(Color from, float duration);

  Ref<Graphic> overlay;
};

class StoryScreenBlackout : public StoryOverlayEffect {
 public:
  void Play(float duration) override { Cover({0, 0, 0, 0}, duration); }
};

class StoryScreenWhiteout : public StoryOverlayEffect {
 public:
  void Play(float duration) override { Cover({1, 1, 1, 0}, duration); }
};

class StoryScreenFadeIn : public StoryOverlayEffect {
 public:
  void Play(float duration) override;
  void Complete() override;
  void Stop() override;

 private:
  void HideOverlay() const;
};

class StoryScreenEffectContainer : public Component {
 public:
  void Bind(Binder& bind) override;
  // By a text of ScriptParamScreenEffectType; empty for any other.
  Ref<StoryScreenEfffectBase> GetEffect(const std::string& screenEffectType) const;

 private:
  template <class T>
  Ref<StoryScreenEfffectBase> First() const;

  std::vector<Ref<StoryScreenEfffectBase>> effects;
};

}  // namespace Vantle
