/*
 * Restarts animator states, and waits on them by polling once a frame. One static flag, shared by
 * all animators, cuts WaitForAnimation short; the two free waits do not look at it.
 */
#include "core/anim/animator_utility.h"

#include "base/static_store.h"

namespace Vantle {
namespace {

StaticStore<bool> isSkipCurrentAnimation;

}  // namespace

float AnimatorUtility::Play(const Ref<Animator>& animator, std::string_view stateName) {
  animator->Restart(stateName);
  return animator->Length();
}

void AnimatorUtility::SkipCurrentAnimation() { *isSkipCurrentAnimation = true; }

// While the flag stays set, a new WaitForAnimation also ends before its first frame.
void AnimatorUtility::OnSkipCurrentAnimation() { *isSkipCurrentAnimation = false; }

Routine AnimatorUtility::WaitForAnimation(Ref<Animator> animator) {
  while (animator->NormalizedTime() < 1 && !*isSkipCurrentAnimation) co_await NextFrame();
}

Routine WaitForChangeAnimation(Ref<Animator> animator, std::string stateName) {
  while (!animator->IsInState(stateName)) co_await NextFrame();
}

// A state that is not yet current ends this wait at once, so wait for the change first.
Routine WaitForEndAnimation(Ref<Animator> animator, std::string stateName) {
  while (animator->IsInState(stateName) && animator->NormalizedTime() < 1) co_await NextFrame();
}

}  // namespace Vantle
