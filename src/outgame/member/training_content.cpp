/*
 * Trains one member by using up others. The first card picked becomes the base, and later picks
 * are materials; the grid's selection holds both, and its size tells the handlers which stage they
 * are in. Changes to the materials fetch a new estimate, which is drawn on the base panel and the
 * decision button. A confirmed training goes to the service, then the resources for the effect are
 * loaded, and then the result is rendered. The rendering works on the same panel and grid, so the
 * base stays picked for another round.
 */
#include "outgame/member/training_content.h"

#include "assets/bundles/kinds/character_asset_bundles.h"
#include "assets/screens/member_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/constants/game_constant.h"
#include "core/texts/members.h"
#include "core/texts/messages.h"
#include "core/texts/units.h"
#include "data/master_repositories.h"
#include "domain/player/player.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "outgame/member/training_effect.h"
#include "outgame/member/training_services.h"
#include "services/member/character_list_services.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/feature_confirm_popups.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/horizon_gauge.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/possession_count.h"
#include "ui/widgets/sprite_list_icons.h"
#include "ui/widgets/stat_labels.h"

namespace Vantle {

VANTLE_COMPONENT(TrainingBaseCharacterInformation)
VANTLE_COMPONENT(TrainingEstimatePayloadRenderer)
VANTLE_COMPONENT(TrainingResultPayloadRenderer)
VANTLE_COMPONENT(MemberTrainingContent)

void ShowTrainingLevel(Label& label, int level, bool isMax) {
  // Text and colour are both written on every call, so a label that showed the maximum for one
  // member turns white again for the next.
  label.Text = isMax ? GameString::LevelMax : Format(GameString::LevelFormat, level);
  label.Color = isMax ? MaxLevelColor : Color::White;
}

void ShowTrainingLimitBreak(Label& label, int limitBreak, bool isMax) {
  label.Text = isMax ? GameString::Max : ToText(limitBreak);
  label.Color = isMax ? Color::Yellow : Color::White;
}

namespace {

void ShowToNextLevel(Label& label, const ExperiencePoint& experience) {
  label.Text = Format(GameString::TrainingToNextLevelExperiencePointFormat, experience.Difference());
}

// Limit break and luck as they stand, on both sides of the arrow.
void ShowGrowthNow(const TrainingBaseCharacterInformation& panel, const MemberInformation& member) {
  // Both sides get the same values, so the panel shows no gain until an estimate or another base
  // is drawn.
  for (const auto& label : {panel.beforeLimitBreak, panel.afterLimitBreak})
    ShowTrainingLimitBreak(*label, member.LimitBreak, member.IsMaxLimitBreak());
  panel.beforeLuck->Text = panel.afterLuck->Text = ToText(member.Luck);
}

}  // namespace

void TrainingBaseCharacterInformation::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(beforeLevel, afterLevel, afterLevelSet, characterIcon, rarityIcon, limitBreak, experienceGauge,
              toNextLevelExperiencePoint, getExperiencePoint, beforeLimitBreak, afterLimitBreak, beforeLuck, afterLuck);
}

void TrainingBaseCharacterInformation::SetBaseCharacter(int userCharacterId) {
  const auto payload = GetCharacterService().Get(userCharacterId);
  // An unknown member leaves the panel and the remembered base untouched.
  if (payload->Members.empty()) return;
  const MemberInformation& member = Deref(payload->Members.front()->MemberInformation);
  // Remembered so that BaseExperienceRate can look the base up again when an estimate is drawn.
  baseCharacterId = userCharacterId;
  characterIcon->SetImage(member.CharacterId);
  experienceGauge->SetValue(member.ExperiencePoint.Percentage());
  ShowTrainingLevel(*beforeLevel, member.Level, member.IsMaxLevel());
  // At the maximum level there is no next level to count towards, so the label is hidden.
  toNextLevelExperiencePoint->SetActive(!member.IsMaxLevel());
  // Just a starting value: Show hides this part, and an estimate overwrites it before revealing
  // it.
  ShowTrainingLevel(*afterLevel, member.Level, false);
  getExperiencePoint->Text = "0";
  ShowToNextLevel(*toNextLevelExperiencePoint, member.ExperiencePoint);
  ShowGrowthNow(*this, member);
  ShowLimitBreak(*limitBreak, member.LimitBreak);
  rarityIcon->SetImage(member.Rarity, member.RarityIconColorId);
}

void TrainingBaseCharacterInformation::Show() {
  SetActive(true);
  afterLevelSet->SetActive(false);
}

// Also forgets the base, so the next one has to be set through SetBaseCharacter before Show.
void TrainingBaseCharacterInformation::Hide() {
  SetActive(false);
  characterIcon->Clear();
  experienceGauge->Clear();
  baseCharacterId = 0;
}

// Reads the store each time instead of keeping the rate, so after a training it reflects the new
// experience. Without a member the bar is empty.
float TrainingBaseCharacterInformation::BaseExperienceRate() const {
  const auto member = MemberInformationRepository().Find(baseCharacterId);
  return member ? member->ExperiencePoint.Percentage() : 0.0f;
}

void TrainingEstimatePayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(decisionButton, panel);
}

void TrainingEstimatePayloadRenderer::Render(const TrainingEstimatePayload& payload) {
  decisionButton->SetPrice(payload.Cost);
  // The estimate stays visible when the player cannot pay, but the button is greyed: a cost of 500
  // with 400 in hand disables it. With a cost of 0 this check is skipped and the button is left as
  // SetPrice made it.
  if (payload.Cost > 0 && PlayerRepository::LoggedInPlayer().Money < payload.Cost) decisionButton->SetDisabled(true);
  ShowTrainingLevel(*panel->beforeLevel, payload.BeforeLevel, payload.IsMaxBeforeLevel);
  ShowTrainingLevel(*panel->afterLevel, payload.AfterLevel, payload.IsMaxAfterLevel);
  // The arrow side appears when at least one level is gained; experience, limit break and luck are
  // updated in either case.
  panel->afterLevelSet->SetActive(payload.IsLevelUp);
  panel->getExperiencePoint->Text = ToText(payload.TotalExperiencePoint);
  ShowToNextLevel(*panel->toNextLevelExperiencePoint, payload.AfterExperiencePoint);
  ShowTrainingLimitBreak(*panel->beforeLimitBreak, payload.BeforeLimitNumber,
                         payload.BeforeLimitNumber == GameConstant::LIMIT_BREAK_LIMIT);
  // The comparison is >= here, so an estimate that reaches past the limit also reads as the
  // maximum and not as a number above it.
  ShowTrainingLimitBreak(*panel->afterLimitBreak, payload.AfterLimitNumber,
                         payload.AfterLimitNumber >= GameConstant::LIMIT_BREAK_LIMIT);
  panel->beforeLuck->Text = ToText(payload.BeforeLuck);
  panel->afterLuck->Text = ToText(payload.AfterLuck);
  // Without a level to gain the bar shows the base as it is, even after a pick that would have levelled it.
  panel->experienceGauge->SetValue(payload.IsLevelUp ? 0.0f : panel->BaseExperienceRate());
  // After a level up the base part above is zero, because the old progress belongs to a level
  // already passed; this second part then shows the progress within the level reached.
  panel->experienceGauge->SetGetValue(payload.AfterExperiencePoint.Percentage(), false);
}

void TrainingResultPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(trainingEffect, decisionButton, panel, characterListView, memberCount);
}

void TrainingResultPayloadRenderer::Render(const std::shared_ptr<TrainingResultPayload>& payload) {
  // Returns before anything is drawn or removed, so the base and the materials stay picked.
  if (payload->Status == TrainingResultStatus::LackMoney) return AlertPopup::Open(GameString::LackMoneyMessage);

  // A card out of view has not loaded its icon, so the icons come from their bundles, which the page made ready.
  std::vector<SpritePtr> sprites(payload->Materials.size());
  // The vector has its full size beforehand, so sprite i belongs to material i. The callback
  // writes into this local vector by reference, which is valid just because the load is
  // synchronous; a delayed callback would write to a destroyed vector.
  for (size_t i = 0; i < sprites.size(); ++i) {
    CharacterIconAssetBundle().LoadSmallIconImageSync(
        payload->Materials[i]->CharacterId, {this, [&sprites, i](const SpritePtr& sprite) { sprites[i] = sprite; }});
  }
  trainingEffect->Play(payload, sprites);

  CommonHeader::GetInstance()->SetMoney(payload->Money);
  decisionButton->SetPrice(0);
  // The base as it is after the training, taken from the payload; the panel now shows this as the
  // new starting point.
  const MemberInformation& base = Deref(payload->BaseMember->MemberInformation);
  ShowTrainingLevel(*panel->beforeLevel, base.Level, base.IsMaxLevel());
  panel->afterLevelSet->SetActive(false);
  panel->getExperiencePoint->Text = "0";
  ShowToNextLevel(*panel->toNextLevelExperiencePoint, base.ExperiencePoint);
  panel->toNextLevelExperiencePoint->SetActive(!base.IsMaxLevel());
  // The gained part is emptied, or the bar would still show the estimate on top of the new
  // progress.
  panel->experienceGauge->SetGetValue(0, false);
  panel->experienceGauge->SetValue(base.ExperiencePoint.Percentage());
  ShowGrowthNow(*panel, base);

  // The used materials leave the grid and the base's card takes its new values. The height is
  // updated after that, when the number of cards is final.
  characterListView->RemoveSelectCharacters(true);
  characterListView->UpdateBaseCharacter(payload->BaseMember);
  characterListView->UpdateContentHeight();
  memberCount->SetValue(payload->AfterCharacterCount);
}

void MemberTrainingContent::Bind(Binder& bind) {
  MemberScreenContentBase::Bind(bind);
  BIND_FIELDS(baseCharacterInformation, decisionButton);
  BIND_PEERS(trainingEstimatePayloadRenderer, trainingResultPayloadRenderer);
  BIND_ACTIONS(OnDecisionButtonClick);
}

// The panel is hidden and the grid put into base choice before the base class fills it, so the new
// cards are created under the right condition.
void MemberTrainingContent::Show() {
  decisionButton->SetPrice(0);
  batchSelectButton->SetDisabled(true);
  selectClearButton->SetDisabled(true);
  batchSelectButton->Show();
  selectClearButton->Show();
  baseCharacterInformation->Hide();
  UseBaseChoice();
  MemberScreenContentBase::Show();
}

// The two modes pass exactly opposite flags. Cards already in the grid need UpdateSelectable
// afterwards to follow a change of mode.
void MemberTrainingContent::UseBaseChoice() { characterListView->SetSelectableCondition(true, true, false, true); }

void MemberTrainingContent::UseMaterialChoice() {
  characterListView->SetSelectableCondition(false, false, true, false);
}

void MemberTrainingContent::OnCharacterSelect(const Item& item) {
  // A count of 1 means that this very pick is the base. The clear button stays off, because it
  // removes materials and there are none yet.
  if (characterListView->SelectedCount() == 1) {
    selectClearButton->SetDisabled(true);
    return SelectBase(item->GetComponent<CharacterListViewItem>()->UserCharacterId);
  }
  selectClearButton->SetDisabled(false);
  UpdateTrainingEstimate();
  if (characterListView->isMaxSelected()) batchSelectButton->SetDisabled(true);
}

// The order matters: the mode changes, the cards are refreshed, and then the selectable ones are
// counted. Counting earlier would still give the result for choosing a base.
void MemberTrainingContent::SelectBase(int userCharacterId) {
  baseCharacterInformation->SetBaseCharacter(userCharacterId);
  baseCharacterInformation->Show();
  UseMaterialChoice();
  characterListView->UpdateSelectable();
  EnableBatchSelectWhenSelectable();
  const auto base = MemberInformationRepository().Find(userCharacterId);
  // Marks cards by the base's book number. If the member or its master record is not found, the
  // marks are left as they are and the base remains picked.
  if (const auto character = base ? MasterCharacterRepository().Find(base->CharacterId) : nullptr)
    characterListView->SetlimitBreakAndskillUpIcon(character->bookNumber, userCharacterId, true);
}

void MemberTrainingContent::EnableBatchSelectWhenSelectable() {
  batchSelectButton->SetDisabled(characterListView->CountSelectableItems() == 0);
}

void MemberTrainingContent::OnCharacterDeselect(const Item& /*item*/) {
  // With nothing left the base is gone too, so the whole tab goes back to choosing one.
  if (characterListView->SelectedCount() == 0) return OnClearSelectedItems();
  UpdateTrainingEstimate();
  batchSelectButton->SetDisabled(false);
  // One remaining card is the base alone, so there is no material to clear. The estimate above has
  // already run without materials, which takes the last gain off the panel.
  if (characterListView->SelectedCount() == 1) selectClearButton->SetDisabled(true);
}

// Returns to the state that Show sets up. Here the cards already exist, so they are refreshed and
// lose their marks instead of being created anew.
void MemberTrainingContent::OnClearSelectedItems() {
  baseCharacterInformation->Hide();
  batchSelectButton->SetDisabled(true);
  selectClearButton->SetDisabled(true);
  UseBaseChoice();
  characterListView->UpdateSelectable();
  characterListView->SetlimitBreakAndskillUpIcon(0, 0, false);
  decisionButton->SetPrice(0);
}

// Does not call the base class, whose version would drop the base as well. The final estimate runs
// with an empty material list and so resets the gains on the panel.
void MemberTrainingContent::ClearSelect() {
  characterListView->ClearSelectItemesExceptBase();
  selectClearButton->SetDisabled(true);
  batchSelectButton->SetDisabled(false);
  decisionButton->SetPrice(0);
  UpdateTrainingEstimate();
}

void MemberTrainingContent::BatchSelect() {
  MemberScreenContentBase::BatchSelect();
  batchSelectButton->SetDisabled(true);
  selectClearButton->SetDisabled(characterListView->SelectedCount() < 1);
  UpdateTrainingEstimate();
}

void MemberTrainingContent::UpdateTrainingEstimate() {
  const int baseId = characterListView->GetBaseSelectUserCharacterId();
  // An id of 0 stands for no base, and then there is nothing to estimate.
  if (baseId == 0) return;
  // The argument true leaves the base out of the ids, so it is not counted as its own material.
  trainingEstimatePayloadRenderer->Render(
      GetTrainingEstimateService().Get(baseId, characterListView->GetSelectUserCharacterIds(true)));
}

void MemberTrainingContent::OnDecisionButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const std::vector<int> materials = characterListView->GetSelectUserCharacterIds(true);
  // A base without materials opens no question.
  if (materials.empty()) return;
  // High rarity among the materials changes the wording of the one question, where the retirement
  // tab asks a second one. Both texts take the number of materials.
  const char* format = CheckSelectSaleRarityService().CheckHighRarity(materials)
                           ? GameString::TrainConfirmHighRarityMessageFormat
                           : GameString::TrainConfirmMessageFormat;
  TrainingComfirmationPopup::Open(GetCharacterService().Get(materials), Format(format, materials.size()),
                                  {this, &MemberTrainingContent::OnTrainConfirmYes});
}

void MemberTrainingContent::OnTrainConfirmYes() {
  const auto service = std::make_shared<TrainMemberService>();
  service->OnCompleteHandler.Add(this, &MemberTrainingContent::OnTrainComplete);
  // The grid is read again at this point, so the training uses the selection as it stands when the
  // player says yes.
  service->Train(characterListView->GetBaseSelectUserCharacterId(), characterListView->GetSelectUserCharacterIds(true));
}

void MemberTrainingContent::OnTrainComplete(std::shared_ptr<TrainingResultPayload> payload) {
  // Kept in a field because the resources finish loading later and their callback carries no
  // argument.
  trainingResultPayload = std::move(payload);
  const auto service = std::make_shared<TrainingLoadResourceService>();
  service->trainingResultPayload = trainingResultPayload;
  // The payload and the callback are both set before Load, which needs them from its start.
  service->OnCompleteHander = {this, &MemberTrainingContent::OnLoadAssetBundle};
  service->Load();
}

void MemberTrainingContent::OnLoadAssetBundle() {
  // Rendering comes first: it takes the used materials out of the grid, and the count of
  // selectable cards below has to see what is left. The detail and organization pages are marked
  // because they may show the trained base or a used member.
  trainingResultPayloadRenderer->Render(trainingResultPayload);
  SubSceneManager::Instance()->SetReload<CharacterDetailScene>();
  SubSceneManager::Instance()->SetReload<OrganizationScene>();
  EnableBatchSelectWhenSelectable();
  selectClearButton->SetDisabled(true);
}

}  // namespace Vantle
