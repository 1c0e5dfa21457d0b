/*
 * Counts up the gold and the experience of a result and moves the gauge through each level gained.
 * `maXLevelUpCount` holds the levels still to walk and `levelUpCount` those shown one by one,
 * while `isLevelUp` remembers whether there were any. The gauge's completion handler drives the
 * loop: the normal form shows each level as it is reached, the skip form runs through the rest and
 * shows the whole change once. Both end in `CountToNextLevel`, whose own completion updates the
 * header and makes the step ready.
 */
#include "outgame/result/result_exp_and_money_renderer.h"

#include "assets/bundles/kinds/character_asset_bundles.h"
#include "assets/sound/sound_play_manager.h"
#include "base/log.h"
#include "core/anim/tween_utility.h"
#include "core/application/build_settings.h"
#include "data/master_repositories.h"
#include "domain/organization/organization_information.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "ui/header/common_header.h"
#include "ui/widgets/custom_text.h"
#include "ui/widgets/horizon_gauge.h"

namespace Vantle {
namespace {

// Counted from the start of the gold's count-up; the experience does not wait for that count to
// report its end.
constexpr float MoneySeconds = 1;

}  // namespace

VANTLE_COMPONENT(ResultExpAndMoneyRenderer)
VANTLE_COMPONENT(ResultControl)

void ResultExpAndMoneyRenderer::Bind(Binder& bind) {
  ResultStepRenderer::Bind(bind);
  BIND_FIELDS(money, rewardExperiencePoint, toNextLevel, levelUpMessage, beforeLevel, beforeActionPoint,
              beforeFriendCount, afterLevel, afterActionPoint, afterFriendCount, labelLevel, labelActionPoint,
              LabelFriendCount, messageActionPointRecover, nextTapText, allow, experienceGauge, expSet,
              playerLevelUpEffect, evaluationAchieveEffect, levelUpInfo, protagonist);
}

void ResultExpAndMoneyRenderer::Render(std::shared_ptr<InGameResultPayload> result) {
  payload = std::move(result);
  expSet->SetActive(false);
  // The number of full gauges to walk: from level 5 to level 7 it is 2. It is counted down on the
  // way, so `isLevelUp` keeps the answer for later.
  maXLevelUpCount = payload->Player->Level - payload->BeforeLevel;
  isLevelUp = maXLevelUpCount > 0;
  experienceGauge->SetValue(payload->BeforeExperiencePoint.Percentage());
  ShowMoneyReward();
}

void ResultExpAndMoneyRenderer::ShowMoneyReward() {
  // The header goes from the old total to the new one, while the step's own text counts the reward
  // alone from 0.
  CommonHeader::GetInstance()->SetMoney(payload->BeforeMoney, payload->Player->Money);
  money->SetValueCountUp(0, payload->MoneyReward);
  Delay(MoneySeconds, {this, &ResultExpAndMoneyRenderer::ShowExperiencePoint});
}

void ResultExpAndMoneyRenderer::ShowExperiencePoint() {
  expSet->SetActive(true);
  rewardExperiencePoint->SetValueCountUp(0, payload->ExperiencePoint);
  // A tap during the gold has already run the skip form, which has walked every level.
  if (status == Status::Start) StartExperienceGaugeAnimation();
}

void ResultExpAndMoneyRenderer::StartExperienceGaugeAnimation() {
  // A full gauge while levels remain, then the final fill. Going from level 5 to 7 with 0.3 of the
  // next level done gives the targets 1, 1 and 0.3.
  const float target = maXLevelUpCount != 0 ? 1 : payload->Player->ExperiencePoint.Percentage();
  if (status != Status::Skip) {
    if constexpr (BuildSettings::IsDevelopment) Log::Info("Percentage = {0}", target);
    // Set before the fill starts, so that its completion cannot be missed.
    experienceGauge->OnCompleteHandler = {this, &ResultExpAndMoneyRenderer::OnExperienceGaugeComplete};
    // A fill to where the gauge already stands, as at the level cap, reports nothing: the step then waits for the
    // tap, whose skip form completes it.
    experienceGauge->SetValue(target, true);
  } else {
    if constexpr (BuildSettings::IsDevelopment) Log::Info("Percentage Skip = {0}", target);
    experienceGauge->OnCompleteHandler = {this, &ResultExpAndMoneyRenderer::OnSkipExperienceGaugeComplete};
    experienceGauge->SetValue(target, true, true, 0);
  }
}

void ResultExpAndMoneyRenderer::OnExperienceGaugeComplete() {
  // Cleared first, so that the reset to 0 below cannot come back here as another completed fill.
  // `StartExperienceGaugeAnimation` sets it again when a further fill follows.
  experienceGauge->OnCompleteHandler.Clear();
  if (maXLevelUpCount >= 1) {
    SoundPlayManager::PlaySELevelUp();
    --maXLevelUpCount;
    experienceGauge->SetValue(0);
    IsLevelUp();
    // Switched off and on again so that a second level gained starts the effect anew instead of
    // finding it already active.
    playerLevelUpEffect->SetActive(false);
    playerLevelUpEffect->SetActive(true);
    // After the last level there may be nothing left to fill. A fill from 0 to 0 would report
    // nothing and stall the step, so that case goes straight on to the count below.
    if (maXLevelUpCount > 0 || payload->Player->ExperiencePoint.Percentage() > 0) {
      return StartExperienceGaugeAnimation();
    }
  }
  // Asks `isLevelUp` and not the counter, which is 0 here after a level gained as well.
  if (!isLevelUp) ShowNoLevelUp();
  CountToNextLevel();
}

// Moves the display on by one level. With a `BeforeLevel` of 5, the first call shows 5 to 6 and
// the second 6 to 7, so it must run exactly once per level walked. Every level passed needs a row
// in the master data.
void ResultExpAndMoneyRenderer::IsLevelUp() {
  const auto figuresOf = [](int id) { return NotNull(MasterLevelRepository().Find(id), "a player level"); };
  const auto before = figuresOf(payload->BeforeLevel + levelUpCount);
  ++levelUpCount;
  const auto after = figuresOf(payload->BeforeLevel + levelUpCount);
  ShowLevelUpFigures(before->levelNumber, before->maxStamina, before->maxFriend, after->levelNumber, after->maxStamina,
                     after->maxFriend);
}

void ResultExpAndMoneyRenderer::OnSkipExperienceGaugeComplete() {
  experienceGauge->OnCompleteHandler.Clear();
  if (maXLevelUpCount >= 1) {
    --maXLevelUpCount;
    experienceGauge->SetValue(0);
    // Comes back here once for each remaining level and once more for the final fill: with two
    // levels left, the third completion finds the counter at 0 and goes on to the figures.
    return StartExperienceGaugeAnimation();
  }
  if (isLevelUp) {
    SoundPlayManager::PlaySELevelUp();
    const Player& player = *payload->Player;
    // Uses the payload's figures from before and after, so a rise from 5 to 7 appears as one
    // change, even if the normal form had already shown 5 to 6.
    ShowLevelUpFigures(payload->BeforeLevel, payload->BeforeActionPoint.Max, payload->BeforeMaxFriendCount,
                       player.Level, player.ActionPoint.Max, player.MaxFriendCount);
    playerLevelUpEffect->SetActive(true);
  } else {
    ShowNoLevelUp();
  }
  CountToNextLevel();
}

void ResultExpAndMoneyRenderer::ShowLevelUpFigures(int fromLevel, int fromActionPoint, int fromFriendCount, int toLevel,
                                                   int toActionPoint, int toFriendCount) {
  levelUpMessage->SetFormatText(payload->Player->Name);
  beforeLevel->SetText(ToText(fromLevel));
  beforeActionPoint->SetText(ToText(fromActionPoint));
  beforeFriendCount->SetText(ToText(fromFriendCount));
  afterLevel->SetText(ToText(toLevel));
  afterActionPoint->SetText(ToText(toActionPoint));
  afterFriendCount->SetText(ToText(toFriendCount));
  for (const auto& text : {levelUpMessage, beforeLevel, beforeActionPoint, beforeFriendCount, afterActionPoint,
                           afterFriendCount, afterLevel, labelLevel, labelActionPoint, LabelFriendCount}) {
    text->FadeIn();
  }
  tween = TweenUtility::CrossFadeImage(allow);
  messageActionPointRecover->FadeIn();
}

// The protagonist cheers in the player's own figure: the occupation of the team and the sex that the player chose.
void ResultExpAndMoneyRenderer::ShowNoLevelUp() {
  const auto team = OrganizationInformationRepository::SelectedOrganization();
  const auto row =
      team ? MasterPlayerRepository().FindByJobAndSex(static_cast<int>(team->CharacteristicType), payload->Player->Sex)
           : nullptr;
  // Stays hidden until the picture arrives, and for good when there is no selected team or no
  // matching row. The effect and the prompt below appear in either case.
  protagonist->SetActive(false);
  if (row) {
    const auto show = [this](const SpritePtr& sprite) {
      protagonist->Sprite = sprite;
      protagonist->SetActive(true);
    };
    PlayerAssetBundle().LoadStandImageAsync(row->id, {this, show});
  }
  evaluationAchieveEffect->SetActive(true);
  nextTapText->FadeIn();
}

void ResultExpAndMoneyRenderer::CountToNextLevel() {
  // Set before the count starts, as with the gauge. Both the normal and the skip form rely on this
  // completion to reach Ready.
  toNextLevel->OnCompleteHandler = {this, &ResultExpAndMoneyRenderer::OnToNextLevelCountUpComplete};
  toNextLevel->SetValueCountUp(0, payload->Player->ExperiencePoint.Difference());
}

void ResultExpAndMoneyRenderer::OnToNextLevelCountUpComplete() {
  toNextLevel->OnCompleteHandler.Clear();
  if (isLevelUp) return ShowLevelUpInfo();
  UpdateHeaderAfter();
  status = Status::Ready;
  ShowNext();
}

void ResultExpAndMoneyRenderer::ShowLevelUpInfo() {
  const auto header = CommonHeader::GetInstance();
  // Emptied first, so that the fill in `UpdateHeaderAfter` starts from 0 in the new level and not
  // from the old level's fill.
  header->SetExperienceGauge(0, false);
  levelUpInfo->SetActive(true);
  header->SetLevel(payload->Player->Level);
  header->SetActionPointRecoverRemainingTime(0);
  UpdateHeaderAfter();
  status = Status::Ready;
  ShowNext();
}

void ResultExpAndMoneyRenderer::UpdateHeaderAfter() const {
  const Player& player = *payload->Player;
  const auto header = CommonHeader::GetInstance();
  // The current value comes from the payload's `Stamina`, only the maximum from the player.
  header->SetActionPoint(payload->Stamina, player.ActionPoint.Max);
  header->SetExperienceGauge(player.ExperiencePoint.Percentage(), true);
  header->SetNextLevel(player.ExperiencePoint.Difference());
}

void ResultExpAndMoneyRenderer::Complete() {
  HideNext();
  for (const auto& node : {levelUpInfo, playerLevelUpEffect, evaluationAchieveEffect}) node->SetActive(false);
  // Called once only, so a repeated `Complete` clears the nodes again without ending the step
  // twice.
  OnCompleteHandler.CallOnce();
}

void ResultControl::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(resultExpAndMoneyRenderer);
}

void ResultControl::OnPointerDown(const PointerEvent& /*event*/) {
  if (resultExpAndMoneyRenderer->status == ResultExpAndMoneyRenderer::Status::Complete) {
    resultExpAndMoneyRenderer->Complete();
  }
}

}  // namespace Vantle
