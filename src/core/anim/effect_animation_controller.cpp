/*
 * Passes a state name on to the animator, while the bound actions carry the clips' events back to
 * the handlers.
 */
#include "core/anim/effect_animation_controller.h"

#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(EffectAnimationController)

void EffectAnimationController::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_OPTIONAL(animator);
  BIND_ACTIONS(OnEffectStart, OnEffectFinish, OnSetDamageCount, OnShowDamage, OnPlayBGM, OnPlaySE, OnPlayVoice,
               OnCharacterAnimation);
}

void EffectAnimationController::OnCreate() {
  if (!animator) animator = GetComponent<Animator>();
}

void EffectAnimationController::Play(std::string_view name) {
  // Without an animator no clip runs, so no clip event arrives to call the finish handler.
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Restart(name);
}

void EffectAnimationController::Stop() {
  if (animator) animator->Stop();
}

}  // namespace Vantle
