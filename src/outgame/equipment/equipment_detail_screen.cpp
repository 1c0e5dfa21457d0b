/*
 * Fills the equipment detail page from one payload and sends a changed protection when the page is
 * left. The screen's Show fetches the payload and starts a resource load; when that completes,
 * Display hands the payload to the renderer, which spreads it over picture, stats, description and
 * skill tabs. A click on the protection toggle sets a flag and sends nothing by itself. The
 * scene's Hide and the screen's SaveOnClosing both end in SaveProtect, which turns that flag into
 * at most one request. The answer reloads the list and selection scenes that are loaded.
 */
#include "outgame/equipment/equipment_detail_screen.h"

#include "assets/bundles/kinds/item_asset_bundles.h"
#include "assets/screens/equipment_resource_services.h"
#include "base/log.h"
#include "core/scene/text_utility.h"
#include "core/texts/page_titles.h"
#include "core/texts/units.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "outgame/equipment/equipment_list_view.h"
#include "outgame/equipment/equipment_services.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

VANTLE_COMPONENT(EquipmentDetailContent)
VANTLE_COMPONENT(EquipmentDetailActiveSkillContent)
VANTLE_COMPONENT(EquipmentDetailPassiveSkillContent)
VANTLE_COMPONENT(EquipmentDetailInformation)
VANTLE_COMPONENT(EquipmentImage)
VANTLE_COMPONENT(EquipmentDetailPayloadRenderer)
VANTLE_COMPONENT(EquipmentDetailScene)
VANTLE_COMPONENT(EquipmentDetailScreen)

void EquipmentDetailContent::Bind(Binder& bind) {
  EquipmentDetailTabContentBase::Bind(bind);
  BIND_FIELDS(description);
}

void EquipmentDetailContent::SetDescription(const std::string& text) { description->Text = text; }

void EquipmentDetailPassiveSkillContent::Bind(Binder& bind) {
  EquipmentDetailTabContentBase::Bind(bind);
  BIND_FIELDS(Name, description, rarityIcon, grade);
}

void EquipmentDetailPassiveSkillContent::SetInformation(const EquipmentPassiveSkillInformation& skill) {
  rarityIcon->SetImage(static_cast<Rarity>(skill.RarityId));
  grade->Text = PassiveSkillGrade(&skill);
  Name->Text = skill.SkillName;
  description->Text = skill.Description;
}

void EquipmentDetailPassiveSkillContent::Clear() {
  Name->Text.clear();
  description->Text = GameString::None;
}

void EquipmentDetailInformation::Bind(Binder& bind) {
  StatLabels::Bind(bind);
  BIND_FIELDS(itemName, reinforceCount, rarityIcon, attributeIcon);
}

void EquipmentDetailInformation::SetParameter(const EquipmentDetailPayload& payload) {
  const EquipmentInformation& equipment = *payload.EquipmentInformation;
  itemName->Text = equipment.Name;
  TextUtility::SetReinfoceCount(reinforceCount, equipment.ReinforceCount, equipment.IsMaxLevel());
  rarityIcon->SetImage(equipment.Rarity);
  attributeIcon->SetImage(equipment.Attribute);
  ShowStats(equipment, RateStyle::Percent);
}

void EquipmentImage::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(image);
}

// Clearing first means that an id of 0 or below, or a load that delivers no sprite, leaves an
// empty, hidden image and not the picture of the piece shown before.
void EquipmentImage::LoadImageSync(int equipmentId) {
  Clear();
  if (equipmentId <= 0) return;
  EquipmentAssetBundle().LoadImageSync(equipmentId, {this, [this](std::shared_ptr<const Sprite> sprite) {
                                                       image->Sprite = std::move(sprite);
                                                       image->SetActive(image->Sprite != nullptr);
                                                     }});
}

void EquipmentImage::Clear() {
  image->Sprite = nullptr;
  image->SetActive(false);
}

void EquipmentDetailPayloadRenderer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(protectButton, equipmentImage, equipmentDetailInformation, equipmentDetailContent,
              equipmentActiveSkillTab, equipmentPassiveSkillTab, equipmentDetailActiveSkillContent,
              equipmentDetailPassiveSkillContent);
}

void EquipmentDetailPayloadRenderer::Render(const EquipmentDetailPayload& payload) {
  const EquipmentInformation& equipment = *payload.EquipmentInformation;
  protectButton->Check(equipment.IsProtected);
  equipmentImage->LoadImageSync(equipment.EquipmentId);
  equipmentDetailInformation->SetParameter(payload);
  equipmentDetailContent->SetDescription(equipment.Description);
  // A piece may lack either skill, and its tab button is then hidden. The active content takes a
  // pointer and is handed the null itself; the passive content takes a reference, so a missing
  // skill has to be branched to Clear.
  equipmentActiveSkillTab->SetActive(equipment.ActiveSkill != nullptr);
  equipmentDetailActiveSkillContent->SetInformation(equipment.ActiveSkill.get());
  equipmentPassiveSkillTab->SetActive(equipment.PassiveSkill != nullptr);
  if (equipment.PassiveSkill) {
    equipmentDetailPassiveSkillContent->SetInformation(*equipment.PassiveSkill);
  } else {
    equipmentDetailPassiveSkillContent->Clear();
  }
}

void EquipmentDetailScene::Hide() {
  // Saved before the base class hides the scene, while the toggle still holds the player's choice.
  Screen<EquipmentDetailScreen>()->SaveProtect();
  StandardSubScene::Hide();
}

void EquipmentDetailScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(protectButton, tabGroup, tabContents, equipmentDetailPayloadRenderer);
  BIND_ACTIONS(OnProtectButtonClick);
}

void EquipmentDetailScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderEquipmentDetail;
  tabGroup->Initialize();
  tabGroup->OnSelect = {this, [this](int) { DisplayTabContent(); }};
  for (const auto& tab : tabContents) tab->Hide();
}

void EquipmentDetailScreen::Show() {
  ScreenBase::Show();
  // Reset on entry, so that a click made on one piece can't be sent for the next one. It also
  // keeps SaveProtect away from the null equipment when the branch below leaves early.
  changeProtection = false;
  const auto arguments = ScreenManager::Instance()->PeekArgments<EquipmentDetailScreenArguments>();
  protectButton->SetActive(arguments.Mode == Mode::Nomal);
  equipmentDetailPayload = GetEquipmentDetailService().Get();
  if (!equipmentDetailPayload->EquipmentInformation) {
    Log::Error("The equipment to show is gone.");
    return SubSceneManager::Instance()->Return();
  }
  // The handler is set before Load, so it is in place however soon loading ends. The payload stays
  // in a member because Display takes no arguments and reads it from there.
  const auto service = std::make_shared<EquipmentDetailSceneLoadResourceService>();
  service->equipmentDetailPayload = equipmentDetailPayload;
  service->OnCompleteHander = {this, &EquipmentDetailScreen::Display};
  service->Load();
}

void EquipmentDetailScreen::Display() {
  equipmentDetailPayloadRenderer->Render(*equipmentDetailPayload);
  tabGroup->Select(0);
  // Called directly so that the first tab appears whether or not Select runs the OnSelect handler.
  // The content is activated last, once all of it is filled.
  DisplayTabContent();
  ShowSubHeaer();
  ShowFooter();
  content->SetActive(true);
}

void EquipmentDetailScreen::DisplayTabContent() {
  const int selected = tabGroup->GetIndex();
  for (int tab = 0; tab < std::ssize(tabContents); ++tab)
    tab == selected ? tabContents[tab]->Show() : tabContents[tab]->Hide();
}

void EquipmentDetailScreen::ShowFooter() { HomeFooter::Instance()->Open<EquipmentDetailScene>(); }

void EquipmentDetailScreen::OnProtectButtonClick() {
  Log::Info("protectButton.IsCheck:{0}", protectButton->IsCheck());
  changeProtection = true;
}

// The exchange reads the flag and clears it in one step: if Hide has saved a change, a following
// SaveOnClosing finds false and sends nothing. The flag records clicks, not a difference, so two
// clicks that cancel out still send the toggle's final state.
void EquipmentDetailScreen::SaveProtect() {
  if (!std::exchange(changeProtection, false) || !equipmentDetailPayload) return;
  const auto service = std::make_shared<ProtectEquipmentService>();
  service->OnCompleteHandler = &EquipmentDetailScreen::OnProtectComplete;
  service->Protect(equipmentDetailPayload->EquipmentInformation->UserEquipmentId, protectButton->IsCheck());
}

// Static, so the handler holds no pointer to the screen, which the player may have left by the
// time the answer comes. Without an update nothing is reloaded; a scene that isn't loaded is
// skipped.
void EquipmentDetailScreen::OnProtectComplete(bool update) {
  if (!update) return;
  for (const SceneType name : {SceneNameOf<EquipmentListScene>, SceneNameOf<EquipmentSelectScene>}) {
    if (const auto scene = SubSceneManager::Instance()->GetLoadedScene(name)) scene->Reload();
  }
}

}  // namespace Vantle
