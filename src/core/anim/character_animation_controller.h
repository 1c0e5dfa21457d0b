#pragma once

#include <string>

#include "base/ordered_map.h"
#include "engine/animation/animator.h"

namespace Vantle {

// Plays the states of a battle character's model, and turns the events at the ends of its clips into callbacks.
// It belongs on the model's node or on an ancestor. Without an animator it does nothing.
class CharacterAnimationController : public Component {
 public:
  static constexpr const char* FINISH_ANIMATION_EVENT_KEY = "On{0}Finish";

  // Not cleared by being called.
  Handler<> OnAttackCompleteHandler;
  Handler<> OnDamageCompleteHandler;
  Handler<> OnSkill1CompleteHandler;
  Handler<> OnSkill2CompleteHandler;
  Handler<> OnDieCompleteHandler;

  void Bind(Binder& bind) override;

  void SetAnimator(const Ref<Animator>& value);
  // Notes the length of each of the animator's states. A length that is already known stays.
  void SetFinishAnimationEvent();
  bool IsExistAnimationState(const std::string& name) const { return animator && finishTImes.Contains(name); }

  // Plays a state from its start, and gives the seconds to wait for it: 0 when the model has no such state.
  float Play(const std::string& name);
  void Stop();
  void Reset() { animator = nullptr; }

  // The events of the clips.
  void OnAttackFinish() { OnAttackCompleteHandler(); }
  void OnDamageFinish() { OnDamageCompleteHandler(); }
  void OnSkill1Finish() { OnSkill1CompleteHandler(); }
  void OnSkill2Finish() { OnSkill2CompleteHandler(); }
  void OnLoseFinish() { OnDieCompleteHandler(); }
  void OnMoveFinish() {}
  void OnIdleFinish() {}
  void OnWinFinish() {}

 private:
  Ref<Animator> animator;
  OrderedMap<std::string, float> finishTImes;
};

}  // namespace Vantle
