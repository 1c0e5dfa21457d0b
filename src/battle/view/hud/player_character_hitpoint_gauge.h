// The player's gauge in the footer, with its counting number.
#pragma once

#include "battle/view/hud/hitpoint_bar.h"

namespace Vantle {

class PlayerCharacterHitpointText : public Component {
 public:
  static constexpr float AnimationTime = 0.2f;

  void Bind(Binder& bind) override;
  // Animated, it counts from the number on display.
  void SetValue(int value, bool animation);
  void SetMaxValue(int max);
  int ShownValue() const { return currentHitpoint; }

 private:
  void OnUpdate() override;
  void ShowNumber(int value);

  Ref<NumericImageText> currentText;
  Ref<NumericImageText> maxText;
  int currentHitpoint = 0;
  int hitpoint = 0;
  int startPoint = 0;
  bool isAnimation = false;
  float animationTime = 0;
};

class PlayerCharacterHitpointGauge : public StatusIconGauge {
 public:
  // A hit that crosses this ratio makes the navigator warn.
  static constexpr float WarningRatio = 0.3f;

  void Bind(Binder& bind) override;
  void Initilaize();
  void SetValue(int value, int max, bool animation);
  void SetGaugeValue(float value, bool animation) { bar.Set(value, animation); }
  // These two start from what the gauge shows: the character is already at the end of the phase.
  void SubtractValue(const CharacterPtr& character, const DamagePtr& damage, bool animation);
  void AddValue(const CharacterPtr& character, int amount, bool animation);
  void SubtractGaugeValue(const CharacterPtr& character, const DamagePtr& damage, bool animation);

  int Hitpoint() const { return hitpoint; }
  float Value() const { return bar.Value(); }
  bool IsMax() const { return bar.IsMax(); }
  CharacterStatusIcons& StatusIcons() override { return *statusIcons; }

 private:
  HitpointBar bar;
  Ref<CharacterStatusIcons> statusIcons;
  Ref<PlayerCharacterHitpointText> hitpointText;
  int hitpoint = 0;
};

}  // namespace Vantle
