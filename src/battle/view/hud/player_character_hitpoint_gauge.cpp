/*
 * Keeps the player's hit points in three forms: the stored number, the counting text and the ratio
 * of the bar. SetValue and AddValue set all three from a total, while SubtractValue lowers each by
 * the damage. SubtractGaugeValue moves the bar alone and also decides whether to ask for the low
 * hit point warning.
 */
#include "battle/view/hud/player_character_hitpoint_gauge.h"

#include <algorithm>

#include "battle/rules/characters/damage_information.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/view/hud/in_game_navigation.h"
#include "engine/layout/binder.h"
#include "engine/scene/time.h"
#include "ui/widgets/numeric_text.h"

namespace Vantle {

VANTLE_COMPONENT(PlayerCharacterHitpointText)
VANTLE_COMPONENT(PlayerCharacterHitpointGauge)

void PlayerCharacterHitpointText::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(currentText, maxText);
}

void PlayerCharacterHitpointText::SetValue(int value, bool animation) {
  hitpoint = value;
  isAnimation = animation;
  animationTime = 0;
  // Counting restarts from the number on screen, so a change in the middle of a count causes no
  // jump.
  startPoint = currentHitpoint;
  ShowNumber(animation ? currentHitpoint : value);
}

void PlayerCharacterHitpointText::SetMaxValue(int max) { maxText->SetNumber(max); }

void PlayerCharacterHitpointText::OnUpdate() {
  if (!isAnimation) return;
  animationTime += Time::Delta();
  isAnimation = animationTime < AnimationTime;
  // The last frame shows the exact target, since the elapsed time may have passed the end of the
  // count.
  if (!isAnimation) return ShowNumber(hitpoint);
  // From 100 to 40, after 0.05 of the 0.2 seconds, a quarter of -60 is added and 85 is shown.
  ShowNumber(startPoint + static_cast<int>(animationTime / AnimationTime * static_cast<float>(hitpoint - startPoint)));
}

void PlayerCharacterHitpointText::ShowNumber(int value) {
  currentHitpoint = value;
  currentText->SetNumber(value);
}

void PlayerCharacterHitpointGauge::Bind(Binder& bind) {
  StatusIconGauge::Bind(bind);
  bar.Bind(bind);
  BIND_FIELDS(statusIcons, hitpointText);
}

void PlayerCharacterHitpointGauge::Initilaize() {
  statusIcons->Initilaize();
  bar.Reset();
}

void PlayerCharacterHitpointGauge::SetValue(int value, int max, bool animation) {
  hitpoint = value;
  hitpointText->SetValue(value, animation);
  hitpointText->SetMaxValue(max);
  SetGaugeValue(HitpointRatio(value, max), animation);
}

void PlayerCharacterHitpointGauge::SubtractValue(const CharacterPtr& character, const DamagePtr& damage,
                                                 bool animation) {
  // A hit of 50 on 30 hit points leaves 0, never a negative number.
  hitpoint = std::max(hitpoint - Deref(damage).Value, 0);
  hitpointText->SetValue(hitpoint, animation);
  SubtractGaugeValue(character, damage, animation);
}

void PlayerCharacterHitpointGauge::AddValue(const CharacterPtr& character, int amount, bool animation) {
  const int max = Deref(character).Hitpoint.Max;
  // Healing stops at the character's maximum: 90 plus 30 with a maximum of 100 gives 100.
  SetValue(std::min(hitpoint + amount, max), max, animation);
}

void PlayerCharacterHitpointGauge::SubtractGaugeValue(const CharacterPtr& character, const DamagePtr& damage,
                                                      bool animation) {
  const float ratio = HitpointRatio(Deref(damage).Value, Deref(character).Hitpoint.Max);
  // This must be tested before the bar is lowered, while Value() is still the ratio before the
  // hit. A drop from 0.4 to 0.2 warns, a further hit from 0.2 does not, and neither does a hit
  // that kills.
  if (Value() > WarningRatio && Value() - ratio <= WarningRatio && !damage->Dead) {
    InGameNavigation::Request(NavigationTimingType::WarningHitpoint);
  }
  bar.Subtract(ratio, animation);
}

}  // namespace Vantle
