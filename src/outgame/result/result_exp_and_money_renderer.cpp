#include "outgame/result/result_exp_and_money_renderer.h"

#include "assets/sound/sound_play_manager.h"
#include "data/master_repositories.h"
#include "engine/layout/binder.h"
#include "ui/header/common_header.h"
#include "ui/widgets/custom_text.h"
#include "ui/widgets/horizon_gauge.h"

namespace Vantle {

VANTLE_COMPONENT(ResultExpAndMoneyRenderer)

void ResultExpAndMoneyRenderer::Bind(Binder& bind) {
  ResultStepRenderer::Bind(bind);
  BIND_FIELDS(money, rewardExperiencePoint, toNextLevel, levelUpMessage, beforeLevel, beforeActionPoint,
              beforeFriendCount, afterLevel, afterActionPoint, afterFriendCount, experienceGauge, expSet,
              playerLevelUpEffect, evaluationAchieveEffect, levelUpInfo);
}

Routine ResultExpAndMoneyRenderer::Play() {
  const Player& player = *payload->Player;
  const auto figuresOf = [](int level) {
    const auto row = NotNull(MasterLevelRepository().Find(level), "a player level");
    return LevelFigures{row->levelNumber, row->maxStamina, row->maxFriend};
  };
  experienceGauge->SetValue(payload->BeforeExperiencePoint.Percentage());
  CommonHeader::GetInstance()->SetMoney(payload->BeforeMoney, player.Money);
  money->SetValueCountUp(0, payload->MoneyReward);
  co_await SkippableWait(1);

  expSet->SetActive(true);
  rewardExperiencePoint->SetValueCountUp(0, payload->ExperiencePoint);
  for (int level = payload->BeforeLevel; level < player.Level; ++level) {
    co_await FillGauge(1);
    experienceGauge->SetValue(0);
    if (status == Status::Start) ShowLevelUp(figuresOf(level), figuresOf(level + 1));
  }
  co_await FillGauge(player.ExperiencePoint.Percentage());

  const bool isLevelUp = player.Level > payload->BeforeLevel;
  if (isLevelUp && status == Status::Skip) {
    ShowLevelUp({payload->BeforeLevel, payload->BeforeActionPoint.Max, payload->BeforeMaxFriendCount},
                {player.Level, player.ActionPoint.Max, player.MaxFriendCount});
  }
  evaluationAchieveEffect->SetActive(!isLevelUp);
  toNextLevel->SetValueCountUp(0, player.ExperiencePoint.Difference());
  co_await WaitSeconds(1);
  levelUpInfo->SetActive(isLevelUp);
  UpdateHeader(isLevelUp);
}

Routine ResultExpAndMoneyRenderer::FillGauge(float target) {
  if (status == Status::Start && experienceGauge->Value() != target) {
    experienceGauge->SetValue(target, true);
    co_await SkippableWait(HorizonGauge::DefaultTime);
  }
  experienceGauge->Kill();
  experienceGauge->SetValue(target, false, true);
}

void ResultExpAndMoneyRenderer::ShowLevelUp(LevelFigures before, LevelFigures after) {
  SoundPlayManager::PlaySELevelUp();
  levelUpMessage->SetFormatText(payload->Player->Name);
  beforeLevel->SetText(ToText(before.level));
  beforeActionPoint->SetText(ToText(before.actionPoint));
  beforeFriendCount->SetText(ToText(before.friendCount));
  afterLevel->SetText(ToText(after.level));
  afterActionPoint->SetText(ToText(after.actionPoint));
  afterFriendCount->SetText(ToText(after.friendCount));
  playerLevelUpEffect->SetActive(false);
  playerLevelUpEffect->SetActive(true);
}

void ResultExpAndMoneyRenderer::UpdateHeader(bool isLevelUp) const {
  const Player& player = *payload->Player;
  const auto header = CommonHeader::GetInstance();
  if (isLevelUp) {
    header->SetExperienceGauge(0, false);
    header->SetLevel(player.Level);
  }
  header->SetActionPoint(payload->Stamina, player.ActionPoint.Max);
  if (isLevelUp) header->SetActionPointRecoverRemainingTime(0);
  header->SetExperienceGauge(player.ExperiencePoint.Percentage(), true);
  header->SetNextLevel(player.ExperiencePoint.Difference());
}

void ResultExpAndMoneyRenderer::HideStep() {
  for (const auto& node : {levelUpInfo, playerLevelUpEffect, evaluationAchieveEffect}) node->SetActive(false);
}

}  // namespace Vantle
