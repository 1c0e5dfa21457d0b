// The texts that tell how strong a member, a characteristic or a piece of equipment is.
#pragma once

#include <string>

#include "core/constants/game_color.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Vantle {

class Label;
struct BaseStats;
struct MemberInformation;

// The red of "Lv.MAX": the palette's enemy red, which reads over pictures and on indigo beside the white of a level.
inline constexpr Color MaxLevelColor = Color::FromHex(0xf0304e);

// "Lv.MAX" in red, else the level in white.
void ShowMemberLevel(Label& label, const MemberInformation& member, Color maxColor = MaxLevelColor);
// Empty for 0, "+MAX" in yellow at the limit, else "+3" in white.
void ShowLimitBreak(Label& label, int limitBreak, Color maxColor = Color::Yellow);

// The base of every panel with the six stats. The template StatColumn binds them.
class StatLabels : public Component {
 public:
  void Bind(Binder& bind) override;

 protected:
  enum class RateStyle { Plain, Percent };

  void ShowStats(const BaseStats& stats, RateStyle style);

  Ref<Label> hitpoint;
  Ref<Label> attackPower;
  Ref<Label> recoveryPower;
  Ref<Label> defence;
  Ref<Label> evasionRate;
  Ref<Label> criticalRate;
};

// What a change would do to each stat: "(+12)" in green, "(-2.5)" in red, or nothing. The layout may give the two
// colours the tones of its surface.
class StatDifferenceLabels : public StatLabels {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const BaseStats& after, const BaseStats& before);
  void SetValueText(Label& text, int difference) const;
  void SetValueText(Label& text, float difference) const;

 protected:
  // A payload that holds the six differences under their stats' names.
  template <class Payload>
  void ShowDifferences(const Payload& payload) const {
    SetValueText(*hitpoint, payload.HitpointDifference);
    SetValueText(*attackPower, payload.AttackPowerDifference);
    SetValueText(*recoveryPower, payload.RecoveryPowerDifference);
    SetValueText(*defence, payload.DefenceDifference);
    SetValueText(*evasionRate, payload.EvasionRateDifference);
    SetValueText(*criticalRate, payload.CriticalRateDifference);
  }

 private:
  Color gainColor = GameColor::TextGreen;
  Color lossColor = GameColor::TextRed;
};

}  // namespace Vantle
