/*
 * Opens and closes a window by an animator's states or, without one, by tweens of scale and
 * opacity. Show and Close first stop whatever is still running, so either can interrupt the other,
 * and the window takes touches only after the opening time has passed. FadeOutAndLeave is a
 * separate way out that ends the battle.
 */
#include "battle/view/hud/windows/in_game_window_base.h"

#include "battle/view/battle_conductor.h"
#include "core/anim/animator_utility.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "ui/framework/real_time_image_fade.h"

namespace Vantle {
namespace {

constexpr float ClosedWindowScale = 0.95f;
constexpr float WindowScaleTime = 0.1f;
constexpr float WindowFadeTime = 0.15f;
constexpr float LeaveFadeTime = 1.5f;

}  // namespace

void InGameWindowBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_PEERS(eInGameScreen);
  BIND_FIELDS(content, eForeground);
  BIND_OPTIONAL(canvasGroup, animator);
}

void InGameWindowBase::Show() {
  // A close still under way would otherwise hide the window just opened and run its handler.
  StopSequence();
  content->SetActive(true);
  BlockTouches(false);
  // With an animator FadeContent is not called, so its "Open" state has to bring the opacity and
  // the scale back up.
  if (canvasGroup) canvasGroup->Alpha = 0;
  Window()->Scale = {ClosedWindowScale, ClosedWindowScale, 0};

  // Waits for the longer of the tweens that run: 0.15 seconds with a canvas group, 0.1 for the
  // scale alone.
  float openTime = canvasGroup ? WindowFadeTime : WindowScaleTime;
  if (animator) {
    openTime = AnimatorUtility::Play(animator, "Open");
  } else {
    contentSequence = Animate(Window()).Scale(1, WindowScaleTime).UseRealTime();
    FadeContent(1);
  }
  wait = DelayReal(openTime, [this] { BlockTouches(true); });
}

void InGameWindowBase::Close(Handler<> callback) {
  StopSequence();
  OnCloseCompleteHandler = std::move(callback);
  BlockTouches(false);
  if (animator) {
    wait = DelayReal(AnimatorUtility::Play(animator, "Close"), [this] { OnCloseComplete(); });
    return;
  }
  FadeContent(0);
  // The scale ends the closing after 0.1 seconds; the 0.15 second fade is then cut short, unseen
  // because the window is already hidden.
  contentSequence = Animate(Window()).Scale(ClosedWindowScale, WindowScaleTime).UseRealTime().OnComplete([this] {
    Hide();
    OnCloseComplete();
  });
}

void InGameWindowBase::FadeOutAndLeave(Handler<> afterwards) {
  eForeground->SetActive(true);
  eForeground->Fade(1, LeaveFadeTime, {this, [this, afterwards = std::move(afterwards)] {
                                         // The battle is left first, so afterwards runs when
                                         // GameOver has returned.
                                         eInGameScreen->GameOver();
                                         afterwards();
                                       }});
}

Ref<Node> InGameWindowBase::Window() const { return content->Find("Window"); }

void InGameWindowBase::BlockTouches(bool value) {
  if (canvasGroup) canvasGroup->BlocksRaycasts = value;
}

void InGameWindowBase::FadeContent(float alpha) {
  if (!canvasGroup) return;
  canvasGroupSequence = Animate(canvasGroup).Fade(alpha, WindowFadeTime).SetEase(Ease::OutQuart).UseRealTime();
}

void InGameWindowBase::StopSequence() {
  canvasGroupSequence.Kill();
  contentSequence.Kill();
  wait.Kill();
}

void InGameWindowBase::OnCloseComplete() {
  // Stops the tweens before the handler runs, so a handler that shows the window again does not
  // have its new animation killed.
  StopSequence();
  OnCloseCompleteHandler();
}

}  // namespace Vantle
