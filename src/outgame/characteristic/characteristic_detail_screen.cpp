/*
 * Draws the page of one characteristic and runs its two upgrades, reinforcement and limit break.
 * Prepare picks the type, fetches a payload and gives it to the detail renderer, which fills the
 * rank tree, the texts and the charge skill tabs. An upgrade goes from a tapped node or lock
 * through a popup to a service; the result is stored while an animation plays, and then its own
 * renderer updates the page in place. The renderers share a base class and work on the same
 * widgets, and the screen's tabContents must stay in step with the tab group.
 */
#include "outgame/characteristic/characteristic_detail_screen.h"

#include "assets/sound/sound_play_manager.h"
#include "core/anim/tween_utility.h"
#include "domain/equipment/equipment_information.h"
#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "outgame/characteristic/characteristic_popups.h"
#include "outgame/characteristic/characteristic_services.h"
#include "services/player/get_player_detail_service.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"
#include "ui/main_scene/background_image.h"

namespace Vantle {
namespace {

// The rank tree keeps the current rank in view once it has left the first screenful.
constexpr int ScrollFromRank = 7;
// At least this many ranks must follow the current one for the tree to open at it; with fewer, it
// opens at the last row.
constexpr int RowsInView = 6;

}  // namespace

// With a last rank of 30, rank 6 gives 1, rank 7 gives 7, rank 24 still gives 24, and rank 25
// gives 30. In a short tree of 10, rank 7 already gives 10, as only three ranks follow it.
int RankTreeScrollTarget(int rank, int lastRankInTree) {
  if (rank < ScrollFromRank) return 1;
  return rank <= lastRankInTree - RowsInView ? rank : lastRankInTree;
}

VANTLE_COMPONENT(CharacteristicDetailTabGroup)
VANTLE_COMPONENT(CharacteristicDetailTabContentBase)
VANTLE_COMPONENT(CharacteristicDetailParameterContent)
VANTLE_COMPONENT(CharacteristicDetailContent)
VANTLE_COMPONENT(CharacteristicChargeSkillContent)
VANTLE_COMPONENT(CharacteristicDetailPayloadRenderer)
VANTLE_COMPONENT(ReinforceCharacteristicResultPayloadRenderer)
VANTLE_COMPONENT(BreakCharacteristicLimitResultPayloadRenderer)
VANTLE_COMPONENT(CharacteristicDetailScene)
VANTLE_COMPONENT(CharacteristicDetailScreen)

void CharacteristicDetailContent::Bind(Binder& bind) {
  DetailTabContent::Bind(bind);
  BIND_FIELDS(description);
}

void CharacteristicDetailContent::SetParameter(const CharacteristicPayload& payload) {
  description->Text = payload.Characteristic->Description;
}

void CharacteristicChargeSkillRenderer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_PEERS(rankListView, parameterContent, tabGroup, descriptionContent);
  BIND_FIELDS(chargeSkillContent, chargeSkillContent2);
}

void CharacteristicChargeSkillRenderer::SetChargeSkillTabCount(int count, CharacteristicTabContents& tabContents) {
  // The second charge skill's content belongs at index 3, the same index that the tab group is
  // constructed with, because tab i shows content i.
  PlaceSecondChargeSkill(tabContents, Ref<DetailTabContent>(chargeSkillContent2), count,
                         CharacteristicDetailTabGroup::SecondChargeSkillIndex);
}

void CharacteristicChargeSkillRenderer::RenderTexts(const CharacteristicPayload& payload) {
  parameterContent->SetParameter(payload);
  descriptionContent->SetParameter(payload);
}

void CharacteristicChargeSkillRenderer::RenderChargeSkills(const PlayerCharacteristic& characteristic,
                                                           CharacteristicTabContents& tabContents) {
  // The count depends on the characteristic alone, so the tabs and their contents are settled
  // before the early returns below, even when no skill can be filled in.
  const int count = ChargeSkillCountOf(characteristic);
  tabGroup->SetChargeSkillTabCount(count);
  SetChargeSkillTabCount(count, tabContents);
  // A team without equipment has no suit for the charge skills.
  const auto equipment = GetPlayerDetailService().Get()->Equipment;
  if (!equipment) return;
  const auto skills = ChargeSkillsOf(characteristic, equipment->Attribute);
  if (!skills) return;
  // The count and the skills come from separate lookups and may disagree. With a count of 2 and
  // one skill found, neither content is rewritten; with a count of 1 and two skills found, only
  // the first is shown.
  if (count == 2 && skills->size() >= 2) {
    chargeSkillContent->SetInformation(*skills->at(0));
    chargeSkillContent2->SetInformation(*skills->at(1));
  } else if (count == 1 && !skills->empty()) {
    chargeSkillContent->SetInformation(*skills->at(0));
  }
}

void CharacteristicDetailPayloadRenderer::Bind(Binder& bind) {
  CharacteristicChargeSkillRenderer::Bind(bind);
  BIND_FIELDS(rank, rankLabel);
}

void CharacteristicDetailPayloadRenderer::Render(const CharacteristicDetailPayload& payload,
                                                 CharacteristicTabContents& tabContents) {
  // The page shows the party that goes into battle.
  const OrganizationInformationRepository teams;
  // Must precede RenderChargeSkills, which takes the suit from the selected team's equipment. If
  // the number matches no team, the earlier selection stays.
  if (const auto battleTeam = teams.Find(PlayerRepository::Player()->PartySetNumber)) teams.SetSelect(battleTeam);

  rankListView->CreateChildren(payload.RankNodes);
  const PlayerCharacteristic& characteristic = *payload.Characteristic->Characteristic;
  // The check protects back() on an empty tree. The last node's number is taken as the highest
  // rank, so the nodes have to be in ascending order.
  if (!payload.RankNodes.empty()) {
    const int target = RankTreeScrollTarget(characteristic.Rank, payload.RankNodes.back()->RankNumber);
    if (target >= 2) rankListView->SetScrollPosition(target);
  }

  RenderTexts(*payload.Characteristic);
  RenderChargeSkills(characteristic, tabContents);
  SetRank(characteristic.Rank);
  // Created on the first render only. Later renders reuse the tween, which the enable, disable and
  // destroy hooks play, pause and kill; a new one each time would leave the earlier one without an
  // owner.
  if (!rankBlink) rankBlink = TweenUtility::Blink(rankLabel, -1);
}

void CharacteristicDetailPayloadRenderer::SetRank(int value) { rank->Text = std::to_string(value); }

void ReinforceCharacteristicResultPayloadRenderer::Bind(Binder& bind) {
  CharacteristicChargeSkillRenderer::Bind(bind);
  BIND_PEERS(detailRenderer);
}

// Updates only what a reinforcement touches: money, rank, texts and two nodes of the tree. The
// charge skill tabs are left alone, which is why this renderer needs no tabContents.
void ReinforceCharacteristicResultPayloadRenderer::Render(const ReinforceCharacteristicResultPayload& result) {
  if (const auto header = CommonHeader::GetInstance()) header->SetMoney(result.Money);
  // The rank label is bound in the detail renderer, so the new value has to be set through it.
  detailRenderer->SetRank(result.Characteristic->Characteristic->Rank);
  RenderTexts(*result.Characteristic);
  rankListView->UpdateItem(result.RankNode, result.NextRankNode);
}

void BreakCharacteristicLimitResultPayloadRenderer::Render(const BreakCharacteristicLimitResultPayload& result,
                                                           CharacteristicTabContents& tabContents) {
  if (const auto header = CommonHeader::GetInstance()) header->SetMoney(result.Money);
  RenderTexts(*result.Characteristic);
  // The added ranks are passed to the existing tree instead of building it anew with
  // CreateChildren, as the first render does.
  rankListView->UpdateBreakLimit(result.CurrentRankNode, result.AddedRankNodes);
  // The number of charge skill tabs is worked out again from the characteristic after the break,
  // so the screen's content list may be changed here.
  RenderChargeSkills(*result.Characteristic->Characteristic, tabContents);
}

void CharacteristicDetailScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(tabContents, reinforcement, limitBreakthrough, CharacteristicIcon, iconSprites.hitpoint,
              iconSprites.attackPower, iconSprites.recoveryPower, iconSprites.defence, iconSprites.skillLevel);
  BIND_PEERS(listHeader, rankListView, tabGroup, detailRenderer, reinforceResultRenderer, limitBreakResultRenderer);
  BIND_ACTIONS(OnActiveSkillListButtonClick);
}

void CharacteristicDetailScreen::Initialize() {
  rankListView->Initialize();
  rankListView->OnNodeIconClickHandler.Add(this, &CharacteristicDetailScreen::OnNodeIconClick);
  rankListView->OnLockIconClickHandler.Add(this, &CharacteristicDetailScreen::OnLockIconClick);
  tabGroup->Initialize();
  tabGroup->OnSelect.Add(this, &CharacteristicDetailScreen::OnTabSelect);
  // All contents start hidden; Prepare later shows the one that belongs to the selected tab.
  for (const auto& tab : tabContents) tab->Hide();
}

void CharacteristicDetailScreen::Show() {
  // Popups left from an earlier visit are hidden before Prepare runs. Done afterwards, this would
  // also hide the popup that Prepare may just have opened.
  if (const auto popup = CharacteristicReinforcementPopup::GetInstance()) popup->AlphaZeroHide();
  if (const auto popup = CharacteristicLimitBreakthroughPopup::GetInstance()) popup->AlphaZeroHide();
  ScreenBase::Show();
  SwitchAnimator(reinforcement, false);
  SwitchAnimator(limitBreakthrough, false);
  ShowFooter();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::General);
  Prepare();
}

void CharacteristicDetailScreen::ShowFooter() { HomeFooter::Instance()->Open<CharacteristicDetailScene>(); }

void CharacteristicDetailScreen::Prepare() {
  // On the way back from the skill list nothing is passed: the page shows the same characteristic again.
  if (ScreenManager::Instance()->PeekArgments<CharacteristicDetailScreenArguments>().Type != CharacteristicType::None) {
    arguments = GetArgments<CharacteristicDetailScreenArguments>();
  } else {
    // Only the flags are cleared and Type is kept, so the same characteristic returns without its
    // arrival popup opening a second time.
    arguments.ReinforcementUnLockCheck = arguments.LimitUnLockCheck = false;
  }
  // Covers a page that has never been given a type; the lookup below needs a real one.
  if (arguments.Type == CharacteristicType::None) arguments.Type = CharacteristicType::Soldier;

  const auto payload = GetCharacteristicDetailService().Get(arguments.Type);
  detailRenderer->Render(*payload, tabContents);
  HeaderTitle = payload->Characteristic->Characteristic->Name;
  ShowSubHeaer();
  // If both flags are set, only the reinforcement popup opens.
  if (arguments.ReinforcementUnLockCheck) {
    CharacteristicReinforcementPopup::Open(
        arguments.Type, {this, &CharacteristicDetailScreen::OnReinforcementPopupYesClick}, ArrivalPopupDelay);
  } else if (arguments.LimitUnLockCheck) {
    CharacteristicLimitBreakthroughPopup::Open(
        arguments.Type, {this, &CharacteristicDetailScreen::OnLimitBreakthroughPopupYesClick}, ArrivalPopupDelay);
  }
  tabGroup->Select(0);
  // Called directly, so that the contents match tab 0 whether or not Select reports the choice
  // through OnSelect.
  DisplayTabContent();
  // The content is activated last, once everything on it has been filled in.
  content->SetActive(true);
}

// Visits every content, so at most one is left showing. A selected index beyond the end of the
// list hides them all.
void CharacteristicDetailScreen::DisplayTabContent() {
  for (int i = 0; i < std::ssize(tabContents); ++i) {
    if (i == tabGroup->SelectIndex()) {
      tabContents[i]->Show();
    } else {
      tabContents[i]->Hide();
    }
  }
}

void CharacteristicDetailScreen::OnActiveSkillListButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // The arguments must be in place before the scene changes. This page keeps its own copy, from
  // which Prepare restores the type on the way back.
  ScreenManager::Instance()->SetArgments(ActiveSkillListScreenArguments(arguments.Type));
  SubSceneManager::Instance()->Change<ActiveSkillListScene>();
}

void CharacteristicDetailScreen::OnNodeIconClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // A tap opens the popup with a delay of 0, unlike the arrival popups, which wait for
  // ArrivalPopupDelay, 1 second.
  CharacteristicReinforcementPopup::Open(arguments.Type,
                                         {this, &CharacteristicDetailScreen::OnReinforcementPopupYesClick}, 0);
}

void CharacteristicDetailScreen::OnLockIconClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  CharacteristicLimitBreakthroughPopup::Open(arguments.Type,
                                             {this, &CharacteristicDetailScreen::OnLimitBreakthroughPopupYesClick}, 0);
}

void CharacteristicDetailScreen::OnReinforcementPopupYesClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const auto service = std::make_shared<ReinforceCharacteristicService>();
  // The handler is added before the request starts, so that the answer cannot come while nobody
  // listens. The same order holds for the limit break.
  service->OnCompleteHandler.Add(this, &CharacteristicDetailScreen::OnReinforceComplete);
  service->Reinforce(arguments.Type);
}

void CharacteristicDetailScreen::OnReinforceComplete(std::shared_ptr<ReinforceCharacteristicResultPayload> result) {
  // Kept in a member because the delayed callback below reads it after this method has returned.
  reinforceResult = std::move(result);
  // A result without a node is looked up as type None. If no sprite belongs to the type, the icon
  // keeps its previous picture.
  if (const auto sprite = iconSprites.Of(reinforceResult->RankNode ? reinforceResult->RankNode->Type
                                                                   : CharacteristicRankNodeType::None)) {
    CharacteristicIcon->Sprite = sprite;
  }
  auto* scenes = SubSceneManager::Instance();
  // Marks the two team scenes for reload, so that they do not go on showing values from before the
  // reinforcement.
  scenes->SetReload<OrganizationScene>();
  scenes->SetReload<MissionTeamSelectScene>();
  SoundPlayManager::PlaySECreateAndStrengthenEquipment();
  SwitchAnimator(reinforcement, true);
  // Both upgrades share this one wait, so an earlier one has to go first. If it had started 1
  // second before, its callback would otherwise fire 1.6 seconds into the new animation instead of
  // after the full 2.6.
  effect.Kill();
  effect = Delay(EffectSeconds, [this] {
    SwitchAnimator(reinforcement, false);
    if (reinforceResult) reinforceResultRenderer->Render(*reinforceResult);
  });
}

void CharacteristicDetailScreen::OnLimitBreakthroughPopupYesClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const auto service = std::make_shared<BreakCharacteristicLimitService>();
  service->OnCompleteHandler.Add(this, &CharacteristicDetailScreen::OnBreakCharacteristicLimitComplete);
  service->Break(arguments.Type);
}

void CharacteristicDetailScreen::OnBreakCharacteristicLimitComplete(
    std::shared_ptr<BreakCharacteristicLimitResultPayload> result) {
  DisplayTabContent();
  limitBreakResult = std::move(result);
  SoundPlayManager::PlaySECreateAndStrengthenEquipment();
  SwitchAnimator(limitBreakthrough, true);
  effect.Kill();
  effect = Delay(EffectSeconds, [this] {
    SwitchAnimator(limitBreakthrough, false);
    // The tab list is touched only now, together with the new texts and ranks, so the page keeps
    // its old state while the animation plays.
    if (limitBreakResult) limitBreakResultRenderer->Render(*limitBreakResult, tabContents);
  });
}

void CharacteristicDetailScreen::SwitchAnimator(const Ref<Animator>& animator, bool on) {
  animator->GetNode()->SetActive(on);
  // Restart follows the activation, so it acts on a node that is already active, and a repeated
  // upgrade plays its animation from the beginning.
  if (on) animator->Restart("Play");
}

}  // namespace Vantle
