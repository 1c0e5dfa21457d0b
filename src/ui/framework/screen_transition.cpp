/*
 * Plays the curtain as timed steps that share one tween, nextStep. Show and both effects go
 * through Begin, which kills the pending step, so an interrupted movement does not reach
 * OnCompleteHandler.
 */
#include "ui/framework/screen_transition.h"

#include "assets/sound/sound_play_manager.h"
#include "core/anim/animator_utility.h"
#include "core/scene/mono_singleton_base.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

constexpr float CurtainOpenDelay = 0.5f;
constexpr float CurtainOpenTime = 1.0f;
constexpr float CurtainCloseDelay = 0.1f;

}  // namespace

VANTLE_COMPONENT(ScreenTransition)

Ref<ScreenTransition> ScreenTransition::Instance() { return MonoSingletonBase<ScreenTransition>::GetInstance(); }

void ScreenTransition::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(animator);
}

void ScreenTransition::Begin(bool closed) {
  // Set before anything moves: it tells where the curtain is heading, not what is seen.
  IsClosed = closed;
  nextStep.Kill();
  animator->SetActive(true);
}

void ScreenTransition::Show() {
  Begin(true);
  animator->Restart("Closed");
}

void ScreenTransition::PlayOpenEffect() {
  Begin(false);
  // Completes about 1.5 s after the call: 0.5 s of waiting, then 1 s of opening.
  nextStep = DelayReal(CurtainOpenDelay, [this] { Open(); });
}

void ScreenTransition::PlayCloseEffect() {
  Begin(true);
  nextStep = DelayReal(CurtainCloseDelay, [this] { Close(); });
}

bool ScreenTransition::IsOpening() const { return animator && animator->IsActive() && animator->IsInState("Open"); }

void ScreenTransition::Open() {
  SoundPlayManager::PlaySEOpenTurbine();
  animator->Restart("Open");
  nextStep = DelayReal(CurtainOpenTime, [this] {
    // Switched off before the handler runs, since a handler that starts a new movement switches
    // the animator on again in Begin.
    animator->SetActive(false);
    OnCompleteHandler();
  });
}

void ScreenTransition::Close() {
  SoundPlayManager::PlaySECloseTurbine();
  nextStep = DelayReal(AnimatorUtility::Play(animator, "Close"), [this] { OnCompleteHandler(); });
}

}  // namespace Vantle
