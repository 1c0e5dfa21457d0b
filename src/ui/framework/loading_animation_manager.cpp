#include "ui/framework/loading_animation_manager.h"

#include "assets/download/asset_bundle_download_manager.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"

namespace Vantle {

VANTLE_COMPONENT(Loading)
VANTLE_COMPONENT(Progress)
VANTLE_COMPONENT(LoadingAnimationManager)

void Loading::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(Animator, Content);
  BIND_ACTIONS(OnComplete);
}

void Loading::Play(const Handler<void()>& callback) {
  TakeDownIfDead();
  ++CallCount;
  OnCompleteHandler.Add(callback);
  if (!IsPlaying) run = StartRoutine(Run());
}

void Loading::Stop(const Handler<void()>& callback) {
  TakeDownIfDead();
  if (IsFinish()) return;
  --CallCount;
  OnCompleteHandler.Add(callback);
  // Its Play came during a fade-out, so the indicator has gone already and no routine is left to call back.
  if (IsPlaying) return;
  DelayReal(0, [this] {
    if (!IsPlaying) OnComplete();
  });
}

void Loading::ForceStop() {
  TakeDownIfDead();
  CallCount = 0;
  OnCompleteHandler.Clear();
}

// A routine that died while the indicator was up would leave it, and the blocker under it, up for ever.
void Loading::TakeDownIfDead() {
  if (IsPlaying && !run.IsRunning()) SetShown(false);
}

Routine Loading::Run() {
  const auto isOver = [this] { return Animator->NormalizedTime() >= 1; };
  SetShown(true);
  co_await NextFrame();
  co_await WaitUntil(isOver);
  co_await WaitUntil([this] { return IsFinish(); });
  Animator->Restart("FadeOut");
  co_await WaitUntil(isOver);
  SetShown(false);
  OnComplete();
}

void Loading::SetShown(bool shown) {
  IsPlaying = shown;
  Content->SetActive(shown);
}

void Progress::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(Content, CurrentCountLabel, MaxCountLabel, PercentageLabel, Slider, CharacterAnimator);
}

void Progress::Play() {
  routine.Stop();
  routine = StartRoutine(Run());
}

void Progress::Stop() {
  routine.Stop();
  Content->SetActive(false);
}

Routine Progress::Run() {
  const auto downloads = AssetBundleDownloadManager::GetInstance();
  Content->SetActive(true);
  CharacterAnimator->Play("Running@loop");
  ShowProgress(downloads->LoadCount(), downloads->Progress);     // A bar shown late starts where the batch stands.
  MaxCountLabel->Text = Format(" / {0}", downloads->LoadMax());  // Not the last batch's count, even for a frame.
  co_await NextFrame();

  const int max = downloads->LoadMax();
  MaxCountLabel->Text = Format(" / {0}", max);
  while (downloads->IsDownLoading) {
    ShowProgress(downloads->LoadCount(), downloads->Progress);
    co_await NextFrame();
  }
  ShowProgress(max, 1);
  co_await NextFrame();

  // Hidden first: the handler may start the next batch, and with it the bar.
  Content->SetActive(false);
  OnCompleteHandler.CallOnce();
}

void Progress::ShowProgress(int count, float progress) {
  CurrentCountLabel->Text = Format("{0}", count);
  PercentageLabel->Text = Format("{0:f2}%", progress * 100);
  Slider->SetValue(progress);
}

Ref<LoadingAnimationManager> LoadingAnimationManager::Instance() {
  return MonoSingletonBase<LoadingAnimationManager>::GetInstance();
}

void LoadingAnimationManager::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(Loading, Progress);
}

void LoadingAnimationManager::WaitPlayComplete(Handler<void()> callback) const {
  if (!Progress->Active()) return callback();
  Progress->OnCompleteHandler = std::move(callback);
}

}  // namespace Vantle
