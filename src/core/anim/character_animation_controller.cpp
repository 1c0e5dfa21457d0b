/*
 * Records clip lengths by state name when an animator is set, and plays only the states found in
 * that record. SetAnimator therefore has to come before Play. The bound actions lead from clip
 * events to the handlers.
 */
#include "core/anim/character_animation_controller.h"

#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(CharacterAnimationController)

void CharacterAnimationController::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_ACTIONS(OnAttackFinish, OnDamageFinish, OnSkill1Finish, OnSkill2Finish, OnLoseFinish, OnMoveFinish, OnIdleFinish,
               OnWinFinish);
}

void CharacterAnimationController::SetAnimator(const Ref<Animator>& value) {
  animator = value;
  SetFinishAnimationEvent();
}

void CharacterAnimationController::SetFinishAnimationEvent() {
  if (!animator) return;
  for (const auto& clip : animator->Clips()) {
    // When several clips share a state, the first one's length is kept.
    if (!finishTImes.Contains(clip.State)) finishTImes.Add(clip.State, clip.Length);
  }
}

float CharacterAnimationController::Play(const std::string& name) {
  // This check also guarantees the animator and the entry that are used below.
  if (!IsExistAnimationState(name)) return 0;
  animator->SetEnabled(true);
  animator->Restart(name);
  return finishTImes.At(name);
}

void CharacterAnimationController::Stop() {
  if (animator) animator->Stop();
}

}  // namespace Vantle
