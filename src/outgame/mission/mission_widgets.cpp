/*
 * Fills the small mission displays and turns times and levels into text. The evaluation frame
 * separates filling from showing: SetParameter writes the goals and the reward and notes whether
 * there is anything to see, and a later Show goes by that note. A page can therefore keep the
 * frame hidden while its data is still loading.
 */
#include "outgame/mission/mission_widgets.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "core/constants/game_constant.h"
#include "core/texts/missions.h"
#include "core/texts/units.h"
#include "engine/layout/binder.h"
#include "engine/tween/tween.h"
#include "ui/widgets/stat_labels.h"

namespace Vantle {

VANTLE_COMPONENT(MissionAttributeItemImage)
VANTLE_COMPONENT(MissionAttributeItem)
VANTLE_COMPONENT(MissionHintLabel)
VANTLE_COMPONENT(MissionAreaEvaluationFrame)

void MissionAttributeItemImage::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(AttributeIcon, AttributeOn, Attributeoff);
}

void MissionAttributeItem::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(SPADE, CLUBS, DIAMOND, HEART);
}

void MissionAttributeItem::SetAttribute(const EnemyAttributes& enemies) {
  SPADE->SetAttribute(enemies.EnemyAttributeSpade);
  HEART->SetAttribute(enemies.EnemyAttributeHeart);
  CLUBS->SetAttribute(enemies.EnemyAttributeClubs);
  DIAMOND->SetAttribute(enemies.EnemyAttributeDiamond);
}

void MissionHintLabel::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(newLabel, clearLabel, completeLabel, fadeInTime, fadeOutTime);
}

void MissionHintLabel::Blink(const Ref<CanvasGroup>& label) {
  // Made transparent before it is activated, or the label would flash up before the first fade.
  // One round takes 1.2 seconds with the default times, and -1 repeats it without end.
  label->Alpha = 0;
  label->SetActive(true);
  Sequence()
      .Append(Animate(label).Fade(1, fadeInTime).SetEase(Ease::OutQuart))
      .Append(Animate(label).Fade(0, fadeOutTime).SetEase(Ease::InQuart))
      .SetLoops(-1);
}

void MissionAreaEvaluationFrame::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(content, achievedIconImages.notAchieved, achievedIconImages.achieved, achievedIcon, conditions, itemIcon,
              itemCount);
}

void MissionAreaEvaluationFrame::SetParameter(const MissionAreaInformation& area) {
  achievedIcon->Sprite = achievedIconImages.For(area);
  // Absent goals are dropped first, so the others close the gap and hasSomething counts only real
  // ones.
  const auto goals = WithoutAbsent(area.EvaluationInformations);
  // Runs over the labels, not the goals: with 3 labels and 2 goals the third label is hidden, and
  // goals beyond the last label are not shown.
  for (size_t i = 0; i < conditions.size(); ++i) {
    conditions[i]->SetActive(i < goals.size());
    if (i < goals.size()) conditions[i]->Text = goals[i]->Name;
  }

  const bool hasReward = !area.EvaluationRewards.empty();
  if (hasReward) {
    const EvaluationRewardInformation& reward = *area.EvaluationRewards.front();
    itemIcon->LoadImage(reward.ItemId, false);
    Log::Info("value.EvaluationRewards[0].ItemId = {0}", reward.ItemId);
    itemCount->Text = Format(GameString::CountFormat, reward.Count);
  }
  // Without a reward the icon and the count keep their earlier contents, so they have to be
  // hidden.
  itemIcon->SetActive(hasReward);
  itemCount->SetActive(hasReward);
  hasSomething = hasReward || !goals.empty();
}

std::string RemainingTimeText(double seconds) {
  // Whole minutes, rounded down, with negative times raised to 0. For 93784 seconds the total is
  // 1563, which gives 1 day, 2 hours and 3 minutes; 59 seconds give 0 minutes.
  const auto total = static_cast<int>(std::max(seconds, 0.0) / 60);
  const int days = total / (24 * 60), hours = total / 60 % 24, minutes = total % 60;
  if (days > 0) return Format(GameString::SessionTimeDaysHoursMinutes, days, hours, minutes);
  if (hours > 0) return Format(GameString::SessionTimeHoursMinutes, hours, minutes);
  return Format(GameString::SessionTimeMinutes, minutes);
}

void ShowMemberLevel(Label& label, int level, bool isMax) {
  label.Color = isMax ? MaxLevelColor : Color::White;
  label.Text = isMax ? GameString::LevelMax : Format(GameString::LevelFormat, level);
}

}  // namespace Vantle
