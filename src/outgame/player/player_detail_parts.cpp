/*
 * Fills and animates the parts of the protagonist's page. PlayerDetailPayloadRenderer spreads one
 * payload over the information panel and the skill tabs, and keeps the order of the tab contents
 * in step with the tabs. The picture and the 3D model load asynchronously; each remembers the id
 * wanted last, so a late answer cannot show the wrong figure. The comment balloon keeps its
 * running fade so that a new Show or Hide can stop it.
 */
#include "outgame/player/player_detail_parts.h"

#include "assets/bundles/kinds/character_asset_bundles.h"
#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/scene/text_utility.h"
#include "core/texts/units.h"
#include "domain/characteristic/player_characteristic.h"
#include "domain/equipment/equipment_information.h"
#include "domain/player/player_services.h"
#include "engine/layout/binder.h"
#include "engine/layout/template.h"
#include "engine/scene/canvas_group.h"
#include "engine/widgets/label.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/character_stand_image.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

VANTLE_COMPONENT(PlayerDetailCharacteristicParameter)
VANTLE_COMPONENT(PlayerDetailEquipmentParameter)
VANTLE_COMPONENT(PlayerDetailTabGroup)
VANTLE_COMPONENT(PlayerInformation)
VANTLE_COMPONENT(PlayerDetailTabAndContent)
VANTLE_COMPONENT(PlayerActiveSkillContent)
VANTLE_COMPONENT(PlayerChargeSkillContent)
VANTLE_COMPONENT(PlayerEquipmentActiveSkill)
VANTLE_COMPONENT(PlayerEquipmentPassiveSkill)
VANTLE_COMPONENT(PlayerDetailPayloadRenderer)
VANTLE_COMPONENT(PlayerDetailImage)
VANTLE_COMPONENT(PlayerDetailCommentBalloon)
VANTLE_COMPONENT(PlayerDetailCharacterModel)

void PlayerDetailCharacteristicParameter::Bind(Binder& bind) {
  StatLabels::Bind(bind);
  BIND_FIELDS(characteristicIcon, characteristicRank);
}

void PlayerDetailCharacteristicParameter::SetParameter(const PlayerCharacteristic& characteristic) {
  ShowStats(characteristic, RateStyle::Percent);
  characteristicIcon->SetImage(characteristic.Type);
  characteristicRank->Text = Format(GameString::RankFormat, characteristic.Rank);
}

void PlayerDetailEquipmentParameter::Bind(Binder& bind) {
  StatLabels::Bind(bind);
  BIND_FIELDS(rartyIcon, grade, itemIcon, reinforceCount);
  BIND_ACTIONS(OnIconClick);
}

void PlayerDetailEquipmentParameter::SetParameter(const EquipmentInformation* equipment) {
  // No equipment is a normal state of the page, so null clears the panel.
  if (!equipment) return Clear();
  itemIcon->Show();
  itemIcon->SetImage(equipment->ItemId);
  rartyIcon->SetImage(equipment->Rarity, 1);
  grade->Text = PassiveSkillGrade(equipment->PassiveSkill);
  ShowStats(*equipment, RateStyle::Percent);
  TextUtility::SetReinfoceCount(reinforceCount, equipment->ReinforceCount, equipment->IsMaxLevel());
}

void PlayerDetailEquipmentParameter::Clear() {
  // Default stats go through the same call as real ones, so the base's labels do not keep the
  // values of the last equipment.
  ShowStats({}, RateStyle::Percent);
  itemIcon->Hide();
  grade->Text.clear();
  reinforceCount->Text.clear();
}

void PlayerDetailEquipmentParameter::OnIconClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  SubSceneManager::Instance()->Change<EquipmentSelectScene>();
}

void PlayerInformation::Bind(Binder& bind) {
  SlidingDetailPanel::Bind(bind);
  BIND_PEERS(characteristicParameter, equipmentParameter, tabGroup);
}

void PlayerInformation::SetParameter(const PlayerDetailPayload& payload) {
  // The characteristic is required, unlike the equipment, which is passed on as a pointer and may
  // be null.
  const PlayerCharacteristic& characteristic = Deref(payload.Characteristic, "the team's characteristic");
  characteristicParameter->SetParameter(characteristic);
  equipmentParameter->SetParameter(payload.Equipment.get());
  // The renderer derives the order of the tab contents from the same count, so tabs and contents
  // agree.
  tabGroup->SetChargeSkillTabCount(ChargeSkillCountOf(characteristic));
}

// Gives the equipment's skill a hit count as its power format in place of the base's.
const char* PlayerEquipmentActiveSkill::NeedPowerFormat() const { return GameString::HitCountFormat; }

void PlayerEquipmentPassiveSkill::Bind(Binder& bind) {
  DetailTabContent::Bind(bind);
  BIND_FIELDS(skillName, description);
}

void PlayerEquipmentPassiveSkill::SetInformation(const EquipmentPassiveSkillInformation* skill) {
  skillName->Text = skill ? skill->SkillName : "";
  // Without a skill the name is blank, while the description carries the text for none.
  description->Text = skill ? skill->Description : GameString::None;
}

void PlayerDetailPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(playerInformation);
  BIND_FIELDS(activeSkillContent, chargeSkillContent, chargeSkillContent2, equipmentActiveSkillTab,
              equipmentPassiveSkillTab, equipmentActiveSkill, equipmentPassiveSkill);
}

// Works in two halves: first the characteristic's own skills, then those of the equipment, either
// of which may be missing.
void PlayerDetailPayloadRenderer::Render(const PlayerDetailPayload& payload, TabContents& tabContents) {
  playerInformation->SetParameter(payload);
  activeSkillContent->SetInformation(payload.ActiveSkill.get());

  const EquipmentInformation* equipment = payload.Equipment.get();
  // Uses the count that PlayerInformation has already given the tab group. If the two differed, a
  // tab would open another tab's content.
  SetChargeSkillTabCount(ChargeSkillCountOf(*payload.Characteristic), tabContents);
  // The charge skills depend on the equipment's attribute too; without equipment Attribute::None
  // is passed. When no list comes back, an empty one is shown.
  const auto chargeSkills = ChargeSkillsOf(*payload.Characteristic, equipment ? equipment->Attribute : Attribute::None);
  ShowChargeSkills(chargeSkills.value_or(SharedList<PlayerChargeSkillInformation>()), *chargeSkillContent,
                   *chargeSkillContent2);

  const auto* activeSkill = equipment ? equipment->ActiveSkill.get() : nullptr;
  const auto* passiveSkill = equipment ? equipment->PassiveSkill.get() : nullptr;
  // The tab node follows the skill, but the content is set even for null, so changing to equipment
  // without a skill also updates what the tab held.
  equipmentActiveSkillTab->SetActive(activeSkill != nullptr);
  equipmentActiveSkill->SetInformation(activeSkill);
  equipmentPassiveSkillTab->SetActive(passiveSkill != nullptr);
  equipmentPassiveSkill->SetInformation(passiveSkill);
}

void PlayerDetailPayloadRenderer::SetChargeSkillTabCount(int count, TabContents& tabContents) {
  // Moves the second charge skill's content within the page's list according to the count, at the
  // index the tab group uses as well.
  PlaceSecondChargeSkill(tabContents, chargeSkillContent2, count, PlayerDetailTabGroup::SecondChargeSkillIndex);
}

void PlayerDetailImage::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(playerImage, frame, changeTime);
}

void PlayerDetailImage::OnCreate() {
  // The image starts disabled and without a sprite, and the bust-up placement is set up before the
  // first picture arrives.
  Hide();
  CharacterStandImageSettings::SetupDetailCharacterBustupLeft(playerImage);
}

void PlayerDetailImage::Show(int masterPlayerId) {
  // Must come before wantedId is set, because Hide resets it to 0. The old picture disappears at
  // once and does not stay until the new one has loaded.
  Hide();
  wantedId = masterPlayerId;
  const auto show = [this, masterPlayerId](const SpritePtr& sprite) {
    // If Show(1) is followed by Show(2), the answer for 1 finds 2 wanted and is dropped. After
    // Hide the wanted id is 0, so a late picture does not reappear.
    if (masterPlayerId != wantedId) return;
    playerImage->Sprite = sprite;
    playerImage->SetEnabled(true);
  };
  PlayerAssetBundle().LoadStandImageAsync(masterPlayerId, {this, show});
}

void PlayerDetailImage::Hide() {
  wantedId = 0;
  playerImage->Sprite = nullptr;
  playerImage->SetEnabled(false);
}

void PlayerDetailImage::ChangeLeftBustup() {
  // Frame and picture move with the same duration, so they arrive together.
  frame->Place(false, changeTime);
  CharacterStandImageSettings::MoveDetailCharacterBustupLeft(playerImage, changeTime);
}

void PlayerDetailImage::ChangeWhole() {
  frame->Place(true, changeTime);
  CharacterStandImageSettings::MoveDetailCharacterFull(playerImage, changeTime);
}

void PlayerDetailCommentBalloon::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(canvasGroup, comment);
}

void PlayerDetailCommentBalloon::SetComment(const std::string& text) { comment->Text = text; }

void PlayerDetailCommentBalloon::Show(bool animation) {
  // A fade-out still running would switch the balloon off when it ends. With a Show 0.1 seconds
  // into a Hide, that would come 0.1 seconds later.
  fade.Kill();
  SetActive(true);
  if (animation) {
    fade = Animate().Fade(1, AnimationTime);
  } else {
    canvasGroup->Alpha = 1;
  }
}

void PlayerDetailCommentBalloon::Hide() {
  fade.Kill();
  // The node is switched off only when the fade has ended; doing so earlier would cut the
  // animation short.
  fade = Animate().Fade(0, AnimationTime).OnComplete([this] { SetActive(false); });
}

void PlayerDetailCharacterModel::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(stand, content);
}

void PlayerDetailCharacterModel::Show(int masterPlayerId) {
  // Set before either path, since ShowWanted reads it both for a model at hand and after a load.
  wantedId = masterPlayerId;
  // A model is created once per id and then kept, so returning to it needs no second load.
  if (player3dModelList.Contains(masterPlayerId)) return ShowWanted();
  const auto place = [this, masterPlayerId](const TemplatePtr& model) {
    // A second request may have been made before the first was answered.
    if (model && !player3dModelList.Contains(masterPlayerId))
      player3dModelList.Add(masterPlayerId, model->Instantiate(content));
    // Called even if the load gave nothing or another id is wanted by now. If Show(1) is overtaken
    // by Show(2), model 1 is stored but left inactive.
    ShowWanted();
  };
  PlayerAssetBundle().Load3dModelAsync(masterPlayerId, {this, place});
}

void PlayerDetailCharacterModel::Hide() {
  // The models stay in the list and are only switched off, ready for the next Show.
  wantedId = 0;
  ShowWanted();
}

void PlayerDetailCharacterModel::ShowWanted() {
  // The stand appears only together with a model: while one is loading, or after Hide, the wanted
  // id is not in the list and the stand is off.
  stand->SetActive(player3dModelList.Contains(wantedId));
  for (const auto& [id, model] : player3dModelList) model->SetActive(id == wantedId);
}

}  // namespace Vantle
