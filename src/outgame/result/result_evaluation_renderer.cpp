/*
 * Plays the evaluation step of a result: it fills in the rewards and the condition titles, then
 * starts routines that run side by side to tick the achieved conditions and show what fits the
 * reward status. The routines share the renderer's `status`: their waits end early on Skip, and
 * `StatusReady` at last sets Ready and shows the prompt to go on. `Complete` hides the step and
 * then reports its end.
 */
#include "outgame/result/result_evaluation_renderer.h"

#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/texts/battle.h"
#include "core/texts/units.h"
#include "domain/mission/mission_area_information.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "ui/widgets/cached_icons.h"

namespace Vantle {
namespace {

// Shared by the stamp and both messages, so an area whose reward was already received shows its
// stamp and its message together.
constexpr float MessageSeconds = 1.5f;
// The wait before each tick, counted from the previous one: three conditions tick at about 0.4,
// 0.8 and 1.2 seconds, before the stamp at 1.5. A fourth would tick at about 1.6, after it.
constexpr float TickSeconds = 0.4f;
// Counted from `Render`, not from the last tick. Five conditions end at about 2 seconds, so a
// longer list would still be ticking when the step becomes ready.
constexpr float ReadySeconds = 2;
constexpr float RewardDelay = 0.2f;

}  // namespace

VANTLE_COMPONENT(EvaluationResultItem)
VANTLE_COMPONENT(ResultEvaluationRewardItemIcon)
VANTLE_COMPONENT(ResultEvaluationContent)
VANTLE_COMPONENT(ResultEvaluationRenderer)

void EvaluationResultItem::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(anime, title);
}

void EvaluationResultItem::SetTitle(std::string text) { title->Text = std::move(text); }

void EvaluationResultItem::SetResult(bool achieved) {
  if (!achieved) return;
  anime->SetActive(true);
  SoundPlayManager::PlaySEValuationCheck();
  // The animator is optional: without one the node still appears and the sound still plays.
  if (const auto animator = anime->GetComponent<Animator>()) animator->Restart("Play");
}

void ResultEvaluationContent::Bind(Binder& bind) {
  ResultScreenContentBase::Bind(bind);
  BIND_FIELDS(items, notAchieveMessage, rewardItemIcons, conditions);
  BIND_PEERS(resultEvaluationRenderer);
}

void ResultEvaluationContent::Initialize() { notAchieveMessage->Text = GameString::ResultEvaluationNotAchieveMessage; }

void ResultEvaluationContent::SetRewards(const std::vector<std::shared_ptr<EvaluationRewardInformation>>& rewards) {
  for (size_t i = 0; i < rewardItemIcons.size(); ++i) {
    // An icon without a reward gets null and hides itself: with four icons and two rewards, the
    // last two are hidden. Rewards beyond the number of icons are not shown.
    rewardItemIcons[i]->Set(i < rewards.size() ? rewards[i].get() : nullptr);
  }
}

void ResultEvaluationRewardItemIcon::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(itemIcon, count);
}

// Hidden without a reward.
void ResultEvaluationRewardItemIcon::Set(const EvaluationRewardInformation* reward) {
  SetActive(reward != nullptr);
  if (!reward) return;
  itemIcon->SetImage(reward->ItemId);
  count->Text = Format(GameString::CountFormat, reward->Count);
}

void ResultEvaluationContent::SetMissionEvaluationInformations(
    const std::vector<std::shared_ptr<MissionEvaluationInformation>>& informations) {
  for (size_t i = 0; i < items.size(); ++i) {
    // A null entry hides its line just as a missing one does.
    const bool isUsed = i < informations.size() && informations[i];
    if (!isUsed) {
      items[i]->Hide();
      continue;
    }
    items[i]->Show();
    items[i]->SetTitle(informations[i]->Name);
  }
  // An area without conditions, as the tutorial's, would show an empty panel.
  conditions->SetActive(!informations.empty());
}

void ResultEvaluationContent::SetResult(std::vector<bool> results) { StartRoutine(Set(std::move(results))); }

// Takes the results by value, because the routine is suspended between ticks and outlives the call
// that started it.
Routine ResultEvaluationContent::Set(std::vector<bool> results) {
  for (size_t i = 0; i < items.size(); ++i) {
    // Lines beyond the results are hidden without a wait of their own.
    if (i >= results.size()) {
      items[i]->Hide();
      continue;
    }
    co_await SkippableWait(TickSeconds, resultEvaluationRenderer->status, ResultEvaluationRenderer::Status::Skip);
    // Matched to the titles by index, so results and condition informations must come in the same
    // order.
    items[i]->SetResult(results[i]);
  }
}

void ResultEvaluationRenderer::Bind(Binder& bind) {
  ResultStepRenderer::Bind(bind);
  BIND_FIELDS(resultEvaluationContent, completeEffect, achievementRewardEffect, notAchieveMessage, alreadyReceived,
              reward);
}

void ResultEvaluationRenderer::Render(std::shared_ptr<InGameResultPayload> result) {
  using RewardStatus = ResultEvaluationRewardStatus;
  // Kept as a member because `ShowReward` reads it after `Render` has returned.
  payload = std::move(result);
  const MissionAreaInformation& area = *payload->MissionArea;
  resultEvaluationContent->SetRewards(area.EvaluationRewards);
  resultEvaluationContent->SetMissionEvaluationInformations(area.EvaluationInformations);
  Rewardstatus = payload->EvaluationRewardStatus;
  switch (Rewardstatus) {
    case RewardStatus::AlreadyReceived:
      StartRoutine(AlreadyReceived());
      StartRoutine(CompleteEffect());
      break;
    case RewardStatus::Received:
      StartRoutine(CompleteEffect());
      achievementRewardEffect->SetActive(true);
      Delay(RewardDelay, {this, &ResultEvaluationRenderer::ShowReward});
      break;
    case RewardStatus::NotAchieved: StartRoutine(NotAchieveMessage()); break;
    case RewardStatus::None: break;
  }
  // Hides the panel at first in every case. On Received, the delayed `ShowReward` comes later and
  // can show it again.
  reward->SetActive(false);
  resultEvaluationContent->Show();
  resultEvaluationContent->SetResult(payload->EvaluationResults);
  StartRoutine(StatusReady());
}

Routine ResultEvaluationRenderer::CompleteEffect() {
  co_await SkippableWait(MessageSeconds, status, Status::Skip);
  completeEffect->SetActive(true);
  SoundPlayManager::PlaySEValuationStamp();
  if (const auto animator = completeEffect->GetComponent<Animator>()) animator->Restart("Play");
}

Routine ResultEvaluationRenderer::NotAchieveMessage() {
  co_await SkippableWait(MessageSeconds, status, Status::Skip);
  notAchieveMessage->SetActive(true);
}

Routine ResultEvaluationRenderer::AlreadyReceived() {
  co_await SkippableWait(MessageSeconds, status, Status::Skip);
  alreadyReceived->SetActive(true);
}

Routine ResultEvaluationRenderer::StatusReady() {
  co_await SkippableWait(ReadySeconds, status, Status::Skip);
  status = Status::Ready;
  ShowNext();
}

// The reward panel stays hidden for an area that gives nothing.
void ResultEvaluationRenderer::ShowReward() { reward->SetActive(!payload->MissionArea->EvaluationRewards.empty()); }

void ResultEvaluationRenderer::Complete() {
  HideNext();
  resultEvaluationContent->hide();
  completeEffect->SetActive(false);
  // Called last, so whatever the handler starts finds this step already hidden.
  OnCompleteHandler.CallOnce();
}

}  // namespace Vantle
