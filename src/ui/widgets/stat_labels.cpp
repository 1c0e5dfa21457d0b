/*
 * Writes a member's level, limit break, stats and stat changes into labels. ShowStats prints the
 * values themselves, while SetParameter prints after minus before. Both SetValueText overloads end
 * in one template that chooses the format and the colour by the sign of the difference.
 */
#include "ui/widgets/stat_labels.h"

#include "base/format.h"
#include "core/constants/game_color.h"
#include "core/constants/game_constant.h"
#include "core/texts/units.h"
#include "domain/member/member_information.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"

namespace Vantle {

namespace {

// One body for int and float, so that a rate keeps its fraction. From 118 to 130 the difference is
// 12, which takes the plus format and the gain colour.
template <class Number>
void ShowStatDifference(Label& label, Number difference, Color gainColor, Color lossColor) {
  // The colour can stay as it was: the text is empty, and the next difference other than zero sets
  // it again.
  if (difference == 0) return label.Text.clear();
  const bool gains = difference > 0;
  // The number goes in with its sign, so the minus format receives a negative one.
  label.Text = Format(gains ? GameString::ParameterDifferencePlus : GameString::ParameterDifferenceMinus, difference);
  label.Color = gains ? gainColor : lossColor;
}

}  // namespace

VANTLE_COMPONENT(StatDifferenceLabels)

void ShowMemberLevel(Label& label, const MemberInformation& member, Color maxColor) {
  label.Text = member.IsMaxLevel() ? GameString::LevelMax : Format(GameString::LevelFormat, member.Level);
  // White is set explicitly because a label may be used again: after a member at the maximum, the
  // next one would otherwise keep that colour.
  label.Color = member.IsMaxLevel() ? maxColor : Color::White;
}

void ShowLimitBreak(Label& label, int limitBreak, Color maxColor) {
  const bool isMax = limitBreak == GameConstant::LIMIT_BREAK_LIMIT;
  label.Color = isMax ? maxColor : Color::White;
  // Negative counts are cleared like 0. The colour has already been set by then, so it never lags
  // behind the count.
  if (limitBreak < 1) return label.Text.clear();
  label.Text = isMax ? GameString::PlusMax : Format(GameString::ReinforceCountFormat, limitBreak);
}

void StatLabels::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(hitpoint, attackPower, recoveryPower, defence, evasionRate, criticalRate);
}

void StatLabels::ShowStats(const BaseStats& stats, RateStyle style) {
  // Only the two rates follow the style; Plain prints the bare number.
  const char* rateFormat = style == RateStyle::Percent ? GameString::RateFormat : "{0}";
  hitpoint->Text = ToText(stats.Hitpoint);
  attackPower->Text = ToText(stats.AttackPower);
  recoveryPower->Text = ToText(stats.RecoveryPower);
  defence->Text = ToText(stats.Defence);
  evasionRate->Text = Format(rateFormat, stats.EvasionRate);
  criticalRate->Text = Format(rateFormat, stats.CriticalRate);
}

void StatDifferenceLabels::Bind(Binder& bind) {
  StatLabels::Bind(bind);
  // A colour that the layout leaves out keeps the default from the class.
  BIND_OPTIONAL(gainColor, lossColor);
}

void StatDifferenceLabels::SetParameter(const BaseStats& after, const BaseStats& before) {
  SetValueText(*hitpoint, after.Hitpoint - before.Hitpoint);
  SetValueText(*attackPower, after.AttackPower - before.AttackPower);
  SetValueText(*recoveryPower, after.RecoveryPower - before.RecoveryPower);
  SetValueText(*defence, after.Defence - before.Defence);
  SetValueText(*evasionRate, after.EvasionRate - before.EvasionRate);
  SetValueText(*criticalRate, after.CriticalRate - before.CriticalRate);
}

void StatDifferenceLabels::SetValueText(Label& text, int difference) const {
  ShowStatDifference(text, difference, gainColor, lossColor);
}

void StatDifferenceLabels::SetValueText(Label& text, float difference) const {
  ShowStatDifference(text, difference, gainColor, lossColor);
}

}  // namespace Vantle
