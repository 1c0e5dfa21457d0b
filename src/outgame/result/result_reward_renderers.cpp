/*
 * Opens the rewards of a battle slot by slot, the items first and then the members. Render hands
 * each row its rewards and shows the slots covered; ShowIcons then opens one slot, whose
 * CompleteHandler calls ShowIcons again until the row runs out and reports to the renderer. The
 * renderer's status is shared: a tap changes it from outside, and the rows read it before each
 * slot to choose the slow or the hurried opening. A new member breaks the chain by leaving for its
 * detail page, and the row goes on when ShowIcons is called from outside.
 */
#include "outgame/result/result_reward_renderers.h"

#include <algorithm>

#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "core/application/build_settings.h"
#include "core/texts/battle.h"
#include "core/texts/units.h"
#include "data/master_repositories.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "services/member/character_detail_services.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/whiteout.h"

namespace Vantle {
namespace {

constexpr int LeastShownAmount = 3;  // One or two of a thing go without a count.

}  // namespace

VANTLE_COMPONENT(ResultRarityEffectSet)
VANTLE_COMPONENT(ResultRewardPartsIcon)
VANTLE_COMPONENT(ResultRewardCharacterIcon)
VANTLE_COMPONENT(ResultRewardPartsIconList)
VANTLE_COMPONENT(ResultRewardCharacterIconList)
VANTLE_COMPONENT(ResultRewardContent)
VANTLE_COMPONENT(ResultItemAndCharacterRenderer)

void ResultRarityEffectSet::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(animator);
}

float ResultRarityEffectSet::Play() {
  SetActive(true);
  animator->SetActive(true);
  animator->Restart("Play");
  return animator->Length();
}

void ResultRewardIconBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(newIcon);
}

void ResultRewardIconBase::PlayEffect(const Ref<RarityEffectSet>& effect, Handler<void()> then) {
  Delay(effect ? effect->Play() : 0, std::move(then));
}

void ResultRewardIconBase::ShowCovered(const Ref<RarityEffectSet>& effect) {
  if (effect) effect->SetActive(true);
  SetActive(true);
}

void ResultRewardPartsIcon::Bind(Binder& bind) {
  ResultRewardIconBase::Bind(bind);
  BIND_FIELDS(icon, bronze, silver, gold, itemIcon, Amount);
}

// The reward is kept because Show and the opening look up its rarity later. An amount of 2 leaves
// the label empty, while 3 is shown through CountFormat.
void ResultRewardPartsIcon::SetParameter(const RewardItem& reward) {
  rewardItem = reward;
  SetIconImage(reward.ItemsId);
  Amount->Text = reward.Amount >= LeastShownAmount ? Format(GameString::CountFormat, reward.Amount) : "";
}

// Takes an item id, while the row's method of the same name takes a slot index.
void ResultRewardPartsIcon::SetIconImage(int itemId) { itemIcon->SetImage(itemId); }

void ResultRewardPartsIcon::Show() {
  PickRarity();
  ShowCovered(EffectOf(rarity));
}

// Ids 1 and 2 give bronze and silver, 3 and 4 both give gold. An item without a master row counts
// as 0, which gives none, so its slot opens without a burst.
void ResultRewardPartsIcon::PickRarity() {
  const auto item = MasterItemRepository().Find(rewardItem.ItemsId);
  const int id = item ? item->dropRarityId : 0;
  rarity = id == 1 ? Rarity::bronze : id == 2 ? Rarity::silver : id == 3 || id == 4 ? Rarity::gold : Rarity::none;
}

Ref<ResultRewardIconBase::RarityEffectSet> ResultRewardPartsIcon::EffectOf(Rarity of) const {
  switch (of) {
    case Rarity::bronze: return bronze;
    case Rarity::silver: return silver;
    case Rarity::gold: return gold;
    case Rarity::none: break;
  }
  return nullptr;
}

// Picks the rarity again, so the opening does not depend on Show having run. With a burst of 1
// second, Complete follows after 1.5 seconds, and that starts the next slot.
void ResultRewardPartsIcon::StartShowAnimation() {
  PickRarity();
  PlayEffect(EffectOf(rarity), {this, &ResultRewardPartsIcon::IconShow});
  SoundPlayManager::PlaySEOpenDropItem();
}

// The handler runs before this slot's own burst. It leads straight into the row's ShowIcons, which
// hurries the next slot the same way, so with three slots left all three bursts start within one
// call, the last slot's first.
void ResultRewardPartsIcon::SkipShowIcon() {
  CompleteHandler();
  SkipStartShowAnimation();
}

void ResultRewardPartsIcon::SkipStartShowAnimation() {
  PickRarity();
  PlayEffect(EffectOf(rarity), {this, &ResultRewardPartsIcon::SkipIconShow});
}

void ResultRewardPartsIcon::IconShow() {
  SkipIconShow();
  Delay(CompleteDelay, {this, &ResultRewardPartsIcon::Complete});
}

void ResultRewardPartsIcon::SkipIconShow() {
  if (const auto effect = EffectOf(rarity)) effect->SetActive(false);
  icon->SetActive(false);
  itemIcon->Show();
  newIcon->SetActive(rewardItem.IsNewItem);
}

void ResultRewardCharacterIcon::Bind(Binder& bind) {
  ResultRewardIconBase::Bind(bind);
  BIND_FIELDS(black, bronze, silver, gold, characterIcon);
}

void ResultRewardCharacterIcon::SetParameter(const RewardCharacter& reward) {
  rewardCharacter = reward;
  characterIcon->SetImage(reward.CharacterId);
}

void ResultRewardCharacterIcon::Show() {
  PickRarity();
  ShowCovered(EffectOf(rarity));
}

// Ids 1 and 2 give black, 3 bronze, 4 silver, 5 and 6 gold; a missing row gives none. The enum's
// values differ from the item slot's: bronze is 2 here and 1 there.
void ResultRewardCharacterIcon::PickRarity() {
  const auto row = MasterCharacterRepository().Find(rewardCharacter.CharacterId);
  const int id = row ? row->characterRarityId : 0;
  rarity = id == 1 || id == 2   ? Rarity::black
           : id == 3            ? Rarity::bronze
           : id == 4            ? Rarity::silver
           : id == 5 || id == 6 ? Rarity::gold
                                : Rarity::none;
}

Ref<ResultRewardIconBase::RarityEffectSet> ResultRewardCharacterIcon::EffectOf(Rarity of) const {
  switch (of) {
    case Rarity::black: return black;
    case Rarity::bronze: return bronze;
    case Rarity::silver: return silver;
    case Rarity::gold: return gold;
    case Rarity::none: break;
  }
  return nullptr;
}

void ResultRewardCharacterIcon::StartShowAnimation() {
  PickRarity();
  PlayEffect(EffectOf(rarity), {this, &ResultRewardCharacterIcon::IconShow});
}

// A new member still opens its detail page.
void ResultRewardCharacterIcon::SkipShowIcon() {
  // This path does not call the handler, so even a hurried row halts at a new member, and the
  // slots behind it wait for the return from the page.
  if (rewardCharacter.IsNewCharacter) return StartShowAnimation();
  CompleteHandler();
  SkipStartShowAnimation();
}

void ResultRewardCharacterIcon::SkipStartShowAnimation() {
  PickRarity();
  PlayEffect(EffectOf(rarity), {this, &ResultRewardCharacterIcon::SkipIconShow});
}

void ResultRewardCharacterIcon::IconShow() {
  SkipIconShow();
  // The mark is set here and not in SkipIconShow, since a new member comes through this method
  // even in a hurried row. Complete is left out for it: ResultScene::OnFront calls the row's
  // ShowIcons instead, and reporting here would open the next slot behind the detail page.
  if (rewardCharacter.IsNewCharacter) {
    newIcon->SetActive(true);
    ChangeCharacterDetailScene();
  } else {
    Delay(CompleteDelay, {this, &ResultRewardCharacterIcon::Complete});
  }
}

// The black frame stays behind the picture.
void ResultRewardCharacterIcon::SkipIconShow() {
  if (rarity != Rarity::black) {
    if (const auto effect = EffectOf(rarity)) effect->SetActive(false);
  }
  characterIcon->Show();
}

void ResultRewardCharacterIcon::ChangeCharacterDetailScene() {
  WhiteOutInEffect::Instance()->FadeIn();
  SetDetailCharacterResultService().Set(rewardCharacter.CharacterId);
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::Result));
  HomeFooter::Instance()->Close<CharacterDetailScene>(
      [] { SubSceneManager::Instance()->Change<CharacterDetailScene>(); });
}

void ResultRewardIconListBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_PEERS(resultItemAndCharacterRenderer);
}

// Must run before Render, which shows one covered slot for each reward; the slots left over stay
// hidden.
void ResultRewardIconListBase::Initialize() {
  for (const auto& icon : Icons()) icon->Hide();
}

void ResultRewardIconListBase::SetIconImage(int index) {
  const auto icons = Icons();
  if (index < std::ssize(icons)) icons[index]->Show();
}

// The status is read anew for each slot, so a tap in the middle of a burst lets that slot finish
// at its own pace and hurries the ones after it. With 12 rewards and 10 slots, the eleventh call
// ends the row.
void ResultRewardIconListBase::ShowIcons() {
  const auto icons = Icons();
  // A row shorter than its rewards stops at its last slot.
  if (saveIconsCount >= std::min(RewardCount(), static_cast<int>(icons.size()))) {
    // Comes before the delay: the item row moves the status on here, so a tap during that half
    // second already counts for the members.
    OnEveryIconShown();
    Delay(ShowCompleteDelay, {this, &ResultRewardIconListBase::OnShowComplete});
    return;
  }
  // The count goes up before the slot starts, because SkipShowIcon can call back into this method
  // before it returns. It also keeps the row's place while a detail page is open.
  const auto& icon = icons[saveIconsCount++];
  icon->CompleteHandler = {this, &ResultRewardIconListBase::ShowIcons};
  if (IsSkipping()) {
    icon->SkipShowIcon();
  } else {
    icon->StartShowAnimation();
  }
}

void ResultRewardPartsIconList::Bind(Binder& bind) {
  ResultRewardIconListBase::Bind(bind);
  BIND_FIELDS(icons);
}

void ResultRewardPartsIconList::SetParameter(const std::vector<RewardItem>& items) {
  saveItemsCount = static_cast<int>(items.size());
  for (size_t i = 0; i < std::min(icons.size(), items.size()); ++i) icons[i]->SetParameter(items[i]);
}

bool ResultRewardPartsIconList::IsSkipping() const {
  return resultItemAndCharacterRenderer->status == ResultItemAndCharacterRenderer::Status::itemSkip;
}

// This replaces itemSkip too, so hurrying the items does not hurry the members; that takes another
// tap.
void ResultRewardPartsIconList::OnEveryIconShown() {
  resultItemAndCharacterRenderer->status = ResultItemAndCharacterRenderer::Status::itemSkipComplete;
}

void ResultRewardCharacterIconList::Bind(Binder& bind) {
  ResultRewardIconListBase::Bind(bind);
  BIND_FIELDS(icons);
}

void ResultRewardCharacterIconList::SetParameter(const std::vector<RewardCharacter>& members) {
  saveCharactersCount = static_cast<int>(members.size());
  // The last match wins: new members at 1 and 3 give 3. The value is 0 both when only the first
  // member is new and when none is.
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].IsNewCharacter) newCharacterCount = static_cast<int>(i);
  }
  if constexpr (BuildSettings::IsDevelopment) Log::Info("newCharacterCount = {0}", newCharacterCount);
  for (size_t i = 0; i < std::min(icons.size(), members.size()); ++i) icons[i]->SetParameter(members[i]);
}

bool ResultRewardCharacterIconList::IsSkipping() const {
  return resultItemAndCharacterRenderer->status == ResultItemAndCharacterRenderer::Status::CharacterSkip;
}

void ResultRewardContent::Bind(Binder& bind) {
  ResultScreenContentBase::Bind(bind);
  BIND_FIELDS(partsIconList, characterIconList);
}

void ResultRewardContent::Initialize() {
  partsIconList->Initialize();
  characterIconList->Initialize();
}

void ResultItemAndCharacterRenderer::Bind(Binder& bind) {
  ResultStepRenderer::Bind(bind);
  BIND_FIELDS(itemAndCharacter, expAndMoney, partsIconList, characterIconList, rewardAcquisition, rewardCharacter,
              noRewardAcquisition, noRewardCharacter);
}

// The rewards go in before the slots are shown, because Show picks the frame from the stored
// reward. The payload must not be null.
void ResultItemAndCharacterRenderer::Render(std::shared_ptr<InGameResultPayload> result) {
  payload = std::move(result);
  partsIconList->SetParameter(payload->Items);
  characterIconList->SetParameter(payload->Characters);
  for (int i = 0; i < std::ssize(payload->Items); ++i) partsIconList->SetIconImage(i);
  for (int i = 0; i < std::ssize(payload->Characters); ++i) characterIconList->SetIconImage(i);
  rewardAcquisition->Text = GameString::ResultRewardItemLabel;
  rewardCharacter->Text = GameString::ResultRewardCharacterLabel;
  noRewardAcquisition->Text = GameString::ResultRewardNoItemMessage;
  noRewardCharacter->Text = GameString::ResultRewardNoCharacterMessage;
  itemAndCharacter->SetActive(true);
  ShowItems();
}

void ResultItemAndCharacterRenderer::ShowItems() {
  if (payload->Items.empty()) {
    // No row runs here to move the status on. Left at Start, it would make the next tap count for
    // the items, and the members could not be hurried by it.
    status = Status::itemSkipComplete;
    noRewardAcquisition->SetActive(true);
    return ShowCharacters();
  }
  partsIconList->OnIconShowCompleteHandler = {this, &ResultItemAndCharacterRenderer::OnShowItemComplete};
  partsIconList->ShowIcons();
}

void ResultItemAndCharacterRenderer::OnShowItemComplete() {
  partsIconList->OnIconShowCompleteHandler.Clear();
  ShowCharacters();
}

void ResultItemAndCharacterRenderer::ShowCharacters() {
  // With nobody rescued the marker shows at once; it fades in only after a reveal.
  if (payload->Characters.empty()) {
    status = Status::Ready;
    noRewardCharacter->SetActive(true);
    next->SetActive(true);
    return;
  }
  characterIconList->OnIconShowCompleteHandler = {this, &ResultItemAndCharacterRenderer::OnShowCharacterComplete};
  characterIconList->ShowIcons();
}

void ResultItemAndCharacterRenderer::OnShowCharacterComplete() {
  characterIconList->OnIconShowCompleteHandler.Clear();
  // Set only after the row's closing delay, so an earlier tap can hurry the members but not close
  // the step.
  status = Status::Ready;
  ShowNext();
}

// The handler comes last, because it goes straight on to render the evaluation, and this step's
// nodes have to be hidden by then.
void ResultItemAndCharacterRenderer::Complete() {
  HideNext();
  itemAndCharacter->SetActive(false);
  expAndMoney->SetActive(false);
  OnCompleteHandler.CallOnce();
}

}  // namespace Vantle
