/*
 * Fades in the marker that a tap goes on and hides it again; both share one tween handle, so that
 * hiding also stops a fade still running.
 */
#include "outgame/result/result_step.h"

#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"

namespace Vantle {
namespace {

constexpr float NextFadeSeconds = 1.2f;

}  // namespace

void ResultStepRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_FIELDS(next);
}

void ResultStepRenderer::ShowNext() {
  next->SetActive(true);
  AlphaOf(*next) = 0;
  tween = Animate(next).Fade(1, NextFadeSeconds).SetEase(Ease::OutQuart);
}

void ResultStepRenderer::HideNext() {
  tween.Kill();
  next->SetActive(false);
}

}  // namespace Vantle
