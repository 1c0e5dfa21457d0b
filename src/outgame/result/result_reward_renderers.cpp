#include "outgame/result/result_reward_renderers.h"

#include <algorithm>

#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/constants/game_string.h"
#include "data/master_repositories.h"
#include "domain/mission/mission_area_information.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "services/member/character_detail_services.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/whiteout.h"

namespace Vantle {
namespace {

constexpr int NoGrade = -1;
constexpr float SlotPause = 0.5f;

int GradeOfItem(int itemId) {
  const auto item = MasterItemRepository().Find(itemId);
  return item && item->dropRarityId >= 1 && item->dropRarityId <= 4 ? std::min(item->dropRarityId, 3) : NoGrade;
}

int GradeOfCharacter(int characterId) {
  const auto row = MasterCharacterRepository().Find(characterId);
  return row && row->characterRarityId >= 1 && row->characterRarityId <= 6
             ? std::clamp(row->characterRarityId - 2, 0, 3)
             : NoGrade;
}

}  // namespace

VANTLE_COMPONENT(ResultRewardIcon)
VANTLE_COMPONENT(ResultItemAndCharacterRenderer)
VANTLE_COMPONENT(ResultEvaluationRenderer)

void ResultRewardIcon::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(icon, cover, Amount, newIcon, burst, covers);
}

void ResultRewardIcon::SetParameter(int id, int grade, bool isNewReward, std::string amount) {
  isNew = isNewReward;
  hasEffect = grade >= 0 && grade < std::ssize(covers);
  cover->Sprite = covers.at(hasEffect ? grade : 0);
  icon->SetImage(id);
  Amount->Text = std::move(amount);
  SetActive(true);
}

void ResultRewardIcon::StartShowAnimation() {
  burst->SetActive(hasEffect);
  Delay(RevealSeconds / 2, [this] {
    cover->SetActive(false);
    icon->Show();
    newIcon->SetActive(isNew);
  });
}

void ResultItemAndCharacterRenderer::Bind(Binder& bind) {
  ResultStepRenderer::Bind(bind);
  BIND_FIELDS(itemIcons, characterIcons, itemAndCharacter, expAndMoney, noRewardAcquisition, noRewardCharacter);
}

void ResultItemAndCharacterRenderer::FillSlots() {
  for (size_t i = 0; i < std::min(itemIcons.size(), payload->Items.size()); ++i) {
    const RewardItem& item = payload->Items[i];
    itemIcons[i]->SetParameter(item.ItemsId, GradeOfItem(item.ItemsId), item.IsNewItem,
                               item.Amount >= 3 ? Format(GameString::CountFormat, item.Amount) : "");
  }
  for (size_t i = 0; i < std::min(characterIcons.size(), payload->Characters.size()); ++i) {
    const RewardCharacter& member = payload->Characters[i];
    characterIcons[i]->SetParameter(member.CharacterId, GradeOfCharacter(member.CharacterId), member.IsNewCharacter,
                                    "");
  }
  noRewardAcquisition->SetActive(payload->Items.empty());
  itemAndCharacter->SetActive(true);
}

Routine ResultItemAndCharacterRenderer::Play() {
  FillSlots();
  for (size_t i = 0; i < std::min(itemIcons.size(), payload->Items.size()); ++i) {
    itemIcons[i]->StartShowAnimation();
    if (status == Status::Start) SoundPlayManager::PlaySEOpenDropItem();
    co_await SkippableWait(ResultRewardIcon::RevealSeconds + SlotPause);
  }
  status = Status::Start;  // The members take a skip of their own.
  if (!payload->Items.empty()) co_await WaitSeconds(SlotPause);

  noRewardCharacter->SetActive(payload->Characters.empty());
  for (size_t i = 0; i < std::min(characterIcons.size(), payload->Characters.size()); ++i) {
    characterIcons[i]->StartShowAnimation();
    if (payload->Characters[i].IsNewCharacter) {
      co_await WaitSeconds(ResultRewardIcon::RevealSeconds);
      ChangeCharacterDetailScene(payload->Characters[i].CharacterId);
      while (isAway) co_await NextFrame();
    } else {
      co_await SkippableWait(ResultRewardIcon::RevealSeconds + SlotPause);
    }
  }
  if (!payload->Characters.empty()) co_await WaitSeconds(SlotPause);
}

void ResultItemAndCharacterRenderer::ChangeCharacterDetailScene(int characterId) {
  isAway = true;
  WhiteOutInEffect::Instance()->FadeIn();
  SetDetailCharacterResultService().Set(characterId);
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::Result));
  HomeFooter::Instance()->Close<CharacterDetailScene>(
      [] { SubSceneManager::Instance()->Change<CharacterDetailScene>(); });
}

void ResultItemAndCharacterRenderer::HideStep() {
  itemAndCharacter->SetActive(false);
  expAndMoney->SetActive(false);
}

void ResultEvaluationRenderer::Bind(Binder& bind) {
  ResultStepRenderer::Bind(bind);
  BIND_FIELDS(titles, rewardCounts, ticks, rewardItemIcons, resultEvaluationContent, completeEffect,
              achievementRewardEffect, notAchieveMessage, alreadyReceived, reward);
}

void ResultEvaluationRenderer::FillContent() {
  const MissionAreaInformation& area = *payload->MissionArea;
  for (size_t i = 0; i < rewardItemIcons.size(); ++i) {
    rewardItemIcons[i]->SetActive(i < area.EvaluationRewards.size());
    if (i >= area.EvaluationRewards.size()) continue;
    rewardItemIcons[i]->SetImage(area.EvaluationRewards[i]->ItemId);
    rewardCounts.at(i)->Text = Format(GameString::CountFormat, area.EvaluationRewards[i]->Count);
  }
  for (size_t i = 0; i < titles.size(); ++i) {
    const bool isUsed = i < area.EvaluationInformations.size() && area.EvaluationInformations[i];
    titles[i]->GetNode()->Parent()->SetActive(isUsed);
    if (isUsed) titles[i]->Text = area.EvaluationInformations[i]->Name;
  }
  resultEvaluationContent->SetActive(true);
}

Routine ResultEvaluationRenderer::Play() {
  using RewardStatus = ResultEvaluationRewardStatus;
  const RewardStatus outcome = payload->EvaluationRewardStatus;
  FillContent();
  StartRoutine(TickConditions());
  achievementRewardEffect->SetActive(outcome == RewardStatus::Received);
  if (outcome == RewardStatus::Received) Delay(0.2f, [this] { reward->SetActive(true); });

  co_await SkippableWait(1.5f);
  alreadyReceived->SetActive(outcome == RewardStatus::AlreadyReceived);
  notAchieveMessage->SetActive(outcome == RewardStatus::NotAchieved);
  if (outcome == RewardStatus::Received || outcome == RewardStatus::AlreadyReceived) {
    completeEffect->SetActive(true);
    SoundPlayManager::PlaySEValuationStamp();
  }
  co_await SkippableWait(0.5f);
}

Routine ResultEvaluationRenderer::TickConditions() {
  for (size_t i = 0; i < std::min(ticks.size(), payload->EvaluationResults.size()); ++i) {
    co_await SkippableWait(0.4f);
    if (!payload->EvaluationResults[i]) continue;
    ticks[i]->SetActive(true);
    SoundPlayManager::PlaySEValuationCheck();
  }
}

}  // namespace Vantle
