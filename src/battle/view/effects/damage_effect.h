// What a hit or a recovery looks and sounds like: a burst for each of its kinds, and a number.
#pragma once

#include <array>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/view/effects/effect_pool.h"

namespace Vantle {

class Animator;
class DamageEffectContainer;
class DamageValueContainer;
class EffectAnimationController;
class NumericImageText;

// Shows itself where its node stands, and returns to its pool by itself.
class DamageEffect : public Component {
 public:
  enum class DamageEffectType : int { Recovery = 0, Normal = 1, Miss = 2, Weak = 3, Resist = 4, Critical = 5 };

  void Bind(Binder& bind) override;
  void SetContainer(const Ref<DamageEffectContainer>& value) { container = value; }

  void ShowDamage(const DamagePtr& information);
  void ShowRecovery(int value);
  void Hide();

 private:
  void PlayOverlay(DamageEffectType type);
  void PlayLandedHit(const DamageInformation& information);
  void StartHideTimer();
  void OnShowComplete();

  std::array<Ref<Animator>, 6> effectAnimators;  // By DamageEffectType.
  Ref<DamageEffectContainer> container;
  Tween tween;
};

class DamageEffectContainer : public EffectPool<DamageEffectContainer, DamageEffect> {
 public:
  // Take a free effect, move it to a place in the world and show it. Without a free one they show nothing.
  static void ShowDamageAt(Vec3 position, const DamagePtr& information);
  static void ShowRecoveryAt(Vec3 position, int value);

  void Bind(Binder& bind) override;
  void Initialize() { Fill(damageEffects); }
  Ref<DamageEffect> GetUnusedDamageEffect();
  void SetUnusedDamegeEffect(const Ref<DamageEffect>& effect);

 private:
  std::vector<Ref<DamageEffect>> damageEffects;
};

// A number that lives as long as its animation, whatever its effect does.
class DamageValue : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetContainer(const Ref<DamageValueContainer>& value) { container = value; }
  // Where the hit that it counts landed, which may lie below the number itself.
  Vec3 Landing;
  int StackSlot = 0;  // Its place in the stack of numbers over that hit, from the bottom.

  void SetDamageColor(Color color);
  void SetRecoveryColor(Color color);
  void ShowDamage(int value);
  void ShowRecovery(int value);

 private:
  void Show(const Ref<EffectAnimationController>& controller);
  void OnShowComplete();

  Ref<NumericImageText> damageNumricText;
  Ref<EffectAnimationController> damageController;
  Ref<NumericImageText> recoveryNumricText;
  Ref<EffectAnimationController> recoveryController;
  Ref<DamageValueContainer> container;
};

class DamageValueContainer : public EffectPool<DamageValueContainer, DamageValue> {
 public:
  void Bind(Binder& bind) override;
  void Initialize() { Fill(damageValues); }
  Ref<DamageValue> GetUnusedDamageValue();
  void SetUnusedDamageValue(const Ref<DamageValue>& value) { TakeBack(value); }
  // Puts a number at the hit's place, above those that still show there, so that a volley on one target can be read.
  void Place(DamageValue& number, Vec3 landing) const;

 private:
  std::vector<Ref<DamageValue>> damageValues;
  float stackStep = 0;  // From one number to the next above it at the same place.
  int stackHeight = 1;  // The places in one stack; with all taken, the next starts again at the bottom.
};

}  // namespace Vantle
