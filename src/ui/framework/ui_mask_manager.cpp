/*
 * Blocks and colours the screen with three plain masks and one animated fade. Every way of showing
 * a plain mask ends in ShowClear, and every named fade ends in Fade, which tells fading in from
 * fading out by the end value. Fade reaches the plain masks through the manager's singleton, so
 * the manager must exist before a fade out starts.
 */
#include "ui/framework/ui_mask_manager.h"

#include <cmath>

#include "base/log.h"
#include "base/planted_fault.h"
#include "core/util/color_utility.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(UIMask)
VANTLE_COMPONENT(UIFadeMask)
VANTLE_COMPONENT(UIMaskManager)

void UIMask::ShowClear(Vantle::Color color) {
  // The default colour is fully transparent, so a mask can block touches without being seen.
  Color = color;
  SetEnabled(true);
}

void UIMask::ShowSemiBlack() { ShowClear(ColorUtility::SemiTransparentBlack); }
void UIMask::ShowSemiWhite() { ShowClear(ColorUtility::SemiTransparentWhite); }

void UIMask::Hide() {
  if (Lock) return Log::Info("### UIMask : ロックがかかっているため、非表示にできません");
  // A mask that is already disabled keeps the order it was given, so SetOrder may come before
  // showing it.
  if (!IsEnabled()) return;
  SetEnabled(false);
  SetOrder(DEFAULT_ORDER);
}

void UIFadeMask::FadeInBlack(Handler<void()> callback, float fadeTime) {
  Fade(Color::Clear, FADE_IN_END_VALUE, std::move(callback), fadeTime);
}

void UIFadeMask::FadeOutBlack(Handler<void()> callback, float fadeTime) {
  Fade(Color::Black, FADE_OUT_END_VALUE, std::move(callback), fadeTime);
}

void UIFadeMask::FadeInWhite(Handler<void()> callback, float fadeTime) {
  Fade(ColorUtility::TransparentWite, FADE_IN_END_VALUE, std::move(callback), fadeTime);
}

void UIFadeMask::FadeOutWhite(Handler<void()> callback, float fadeTime) {
  Fade(Color::White, FADE_OUT_END_VALUE, std::move(callback), fadeTime);
}

void UIFadeMask::Fade(Vantle::Color color, float endValue, Handler<void()> callback, float fadeTime) {
  if (endValue == FADE_OUT_END_VALUE) {
    // Unlocking must come first, because Hide refuses a locked mask.
    UIMaskManager::GetInstance()->UnLockAll();
    UIMaskManager::GetInstance()->HideAll();
  }
  Color = color;
  // Undoes a LetTouchesThrough left from the previous fade.
  RaycastTarget = true;
  SetEnabled(true);
  SetActive(true);
  OnComplete = std::move(callback);
  // Two running tweens would both write the alpha.
  fade.Kill();
  fade = Animate(this).Fade(endValue, fadeTime).UseRealTime().OnComplete([this] { OnFade(); });
  coversHalfWay = PlantedFaults::Take(FaultKind::Fade);
  if (coversHalfWay) fade.OnUpdate([this, endValue] { CoverOnceHalfWay(endValue); });
}

// The tween sets the alpha again in the next frame from its own start and end, so only this frame is covered.
void UIFadeMask::CoverOnceHalfWay(float endValue) {
  // With an end value of 1, an alpha of 0.4 is 0.6 away and returns, while 0.55 is 0.45 away and
  // goes on.
  if (!coversHalfWay || std::abs(Color.a - endValue) > 0.5f) return;
  coversHalfWay = false;
  Color.a = 1;
}

// Disabled first, so that the callback may start another fade, or throw, without leaving the screen blocked.
void UIFadeMask::OnFade() {
  SetEnabled(false);
  OnComplete.CallOnce();
}

void UIMaskManager::Bind(Binder& bind) {
  MonoSingletonBase::Bind(bind);
  BIND_FIELDS(UIFadeMask, UIFrontMask, UISubFrontMask, UICenterMask);
}

// A locked mask stays up, since this goes through its Hide.
void UIMaskManager::HideAll() const {
  for (const auto& mask : {UIFrontMask, UISubFrontMask, UICenterMask}) mask->Hide();
}

void UIMaskManager::UnLockAll() const {
  for (const auto& mask : {UIFrontMask, UISubFrontMask, UICenterMask}) mask->Lock = false;
}

}  // namespace Vantle
