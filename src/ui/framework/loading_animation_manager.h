// The busy indicator and the download progress bar.
#pragma once

#include "engine/scene/component.h"

namespace Vantle {

class Animator;
class Label;
class Slider;

// Counts nested requests. It stays for at least its appearing animation, and until every Play has had its Stop; then
// it fades out, and the callbacks of all those calls run together.
class Loading : public Component {
 public:
  int CallCount = 0;
  bool IsPlaying = false;

  void Bind(Binder& bind) override;

  bool IsFinish() const { return CallCount == 0; }
  // During the fade-out this counts, but does not bring the indicator back.
  void Play(const Handler<void()>& callback);
  // Without a Play to match, the callback is dropped.
  void Stop(const Handler<void()>& callback);
  // Drops the count and the callbacks.
  void ForceStop();
  void OnComplete() { OnCompleteHandler.CallOnce(); }

 private:
  Routine Run();
  void SetShown(bool shown);
  void TakeDownIfDead();

  RoutineHandle run;
  Ref<Vantle::Animator> Animator;
  Ref<Node> Content;
  Handler<void()> OnCompleteHandler;
};

// Follows the AssetBundleDownloadManager until its batch ends.
class Progress : public Component {
 public:
  // Runs once, a frame after the bar has shown 100 %.
  Handler<void()> OnCompleteHandler;

  void Bind(Binder& bind) override;

  bool Active() const { return Content->IsActive(); }
  void Play();
  // The handler does not run.
  void Stop();

 private:
  Routine Run();
  void ShowProgress(int count, float progress);

  Ref<Node> Content;
  Ref<Label> CurrentCountLabel;
  Ref<Label> MaxCountLabel;
  Ref<Label> PercentageLabel;
  Ref<Vantle::Slider> Slider;
  Ref<Animator> CharacterAnimator;
  RoutineHandle routine;
};

class LoadingAnimationManager : public Component {
 public:
  static Ref<LoadingAnimationManager> Instance();

  Ref<Vantle::Loading> Loading;
  Ref<Vantle::Progress> Progress;

  void Bind(Binder& bind) override;

  void PlayLoadingAnimation(const Handler<void()>& callback = {}) const { Loading->Play(callback); }
  void StopLoadingAnimation(const Handler<void()>& callback = {}) const { Loading->Stop(callback); }
  void ForceStopLoadingAnimation() const { Loading->ForceStop(); }

  void PlayProgressBar() const { Progress->Play(); }
  void WaitPlayComplete(Handler<void()> callback) const;
  void StopProgressBar() const { Progress->Stop(); }
};

}  // namespace Vantle
