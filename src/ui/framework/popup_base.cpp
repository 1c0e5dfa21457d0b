/*
 * Opens and closes a popup with tweens of scale and alpha, or with an animator's states when one
 * is bound. isOpen changes at once, before any motion. Both ways of closing end in
 * OnCloseComplete, which the tween calls itself and the animator's events have to call.
 */
#include "ui/framework/popup_base.h"

#include "assets/sound/sound_play_manager.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

constexpr float ClosedPopupScale = 0.95f;
constexpr float PopupScaleTime = 0.1f;
constexpr float PopupFadeTime = 0.15f;

}  // namespace

void AnyPopup::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(content);
  BIND_OPTIONAL(canvasGroup, animator);
  BIND_ACTIONS(OnEnter1, OnEnter2, OnCancel, OnOpenComplete, OnCloseComplete);
}

// Falls back to the content itself, so a popup without a "Window" scales as a whole.
Ref<Node> AnyPopup::Window() const {
  const auto window = content->Find("Window");
  return window ? window : content;
}

void AnyPopup::Show() {
  isOpen = true;
  // A close still running would otherwise deactivate the content once its scale tween ended.
  StopSequence();
  GetNode()->SetAsLastSibling();
  content->SetActive(true);
  if (canvasGroup) {
    canvasGroup->BlocksRaycasts = true;
    canvasGroup->Alpha = 0;
  }
  Window()->Scale = {ClosedPopupScale, ClosedPopupScale, 0};
  if (animator) return animator->Restart("Open");
  Animate(Window()).Scale(1, PopupScaleTime).UseRealTime();
  FadeContent(1);
}

void AnyPopup::Hide(Handler<void()> callback) {
  isOpen = false;
  OnCloseCompleteHandler = std::move(callback);
  if (animator) return animator->Restart("Close");
  // Otherwise an earlier close, whose handle is about to be lost, could hide the popup after it has opened again.
  StopSequence();
  if (canvasGroup) canvasGroup->BlocksRaycasts = false;
  FadeContent(0);
  // Scaling takes 0.1 s and the fade 0.15 s, so the content goes when the fade is two thirds
  // through; OutQuart has then covered 1 - (1/3)^4, about 99 %.
  contentSequence = Animate(Window()).Scale(ClosedPopupScale, PopupScaleTime).UseRealTime().OnComplete([this] {
    content->SetActive(false);
    OnCloseComplete();
  });
}

void AnyPopup::FadeContent(float alpha) {
  if (!canvasGroup) return;
  canvasGroupSequence = Animate(canvasGroup).Fade(alpha, PopupFadeTime).SetEase(Ease::OutQuart).UseRealTime();
}

void AnyPopup::AlphaZeroHide() {
  isOpen = false;
  if (canvasGroup) canvasGroup->Alpha = 0;
  content->SetActive(false);
}

void AnyPopup::OnEnter1() { SoundPlayManager::PlaySEClickEnter1Button(); }
void AnyPopup::OnEnter2() { SoundPlayManager::PlaySEClickEnter2Button(); }
void AnyPopup::OnCancel() { SoundPlayManager::PlaySEClickCancelButton(); }

void AnyPopup::OnCloseComplete() {
  // Comes before the handler, which may call Show again: afterwards it would kill the new fade.
  StopSequence();
  OnCloseCompleteHandler();
}

void AnyPopup::StopSequence() {
  std::exchange(canvasGroupSequence, {}).Kill();
  std::exchange(contentSequence, {}).Kill();
}

}  // namespace Vantle
