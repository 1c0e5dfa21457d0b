#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"

namespace Vantle {

struct AnimatorUtility {
  // Plays a state from its start, and gives its length in seconds.
  static float Play(const Ref<Animator>& animator, std::string_view stateName);
  static float GetDuration(const Ref<Animator>& animator) { return animator->Length(); }
  static float GetNomalizedTime(const Ref<Animator>& animator) { return animator->NormalizedTime(); }

  // The first makes every WaitForAnimation end at once, until the second is called.
  static void SkipCurrentAnimation();
  static void OnSkipCurrentAnimation();

  // Until the current state has played through once, or is skipped.
  static Routine WaitForAnimation(Ref<Animator> animator);
};

// Until the state is the current one.
Routine WaitForChangeAnimation(Ref<Animator> animator, std::string stateName);
// Until the state has played through once, or is no longer the current one.
Routine WaitForEndAnimation(Ref<Animator> animator, std::string stateName);

}  // namespace Vantle
