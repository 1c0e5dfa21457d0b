// The bodies that skills and gimmicks share: damage, and ailments and buffs taking hold.
// `Base` is the family's renderer base, and `Effect` the body of its records.
#pragma once

#include "battle/view/renderers/action_renderer.h"
#include "battle/view/renderers/shown_character.h"

namespace Vantle {

inline constexpr float EffectHoldTime = 1.0f;

template <class Effect>
void ShowHits(const Effect& effect) {
  for (const CharacterPtr& target : effect.Targets) ShownCharacter(target).ShowHit(effect.GetDamage(target));
}

template <class Base, class Effect>
class DamageEffectRenderer : public Base {
 public:
  void Render(const typename Base::ActionPtr& action) override {
    ShowHits(static_cast<const Effect&>(*action));
    this->CompleteAfter(EffectHoldTime);
  }
};

// Completes with the first of the effects to end, but never before every target has its icon.
template <class Base, class Effect>
class StatusEffectRenderer : public Base {
 public:
  explicit StatusEffectRenderer(StatusEffect shownAs) : statusEffect(shownAs) {}

  void Render(const typename Base::ActionPtr& action) override {
    const auto& effect = static_cast<const Effect&>(*action);
    const Handler<> countOff = Countdown(2, this->Completion());
    const Handler<> onEffectEnd = OnlyOnce(countOff);
    bool wait = false;
    for (const CharacterPtr& target : effect.Targets) {
      const ShownCharacter shown(target);
      const auto status = StatusOf(effect, target);
      if (!status) continue;
      shown.PlayStatusEffect(statusEffect, onEffectEnd);
      shown.AddStatus(status);
      wait = true;
    }
    if (!wait) onEffectEnd();
    countOff();
  }

 private:
  // Null for a target that received nothing.
  static auto StatusOf(const Effect& effect, const CharacterPtr& target) {
    if constexpr (requires { effect.GetChangeBuffData(target); }) {
      return effect.GetChangeBuffData(target);
    } else {
      return effect.GetAddStatusAilmentData(target);
    }
  }

  StatusEffect statusEffect;
};

}  // namespace Vantle
