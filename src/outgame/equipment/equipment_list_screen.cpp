/*
 * Runs the equipment page: it fills a grid of owned pieces and a grid of recipes, and carries the
 * player's choices on to reinforcement, sale, creation, sorting and limit expansion. Show fetches
 * the start payload and loads its resources; the completion handler fills both grids and counters
 * before Display picks the tab, because the tabs choose their message by the number of tiles. A
 * tile's selection fills the information panel, and the panel's buttons act on the piece that the
 * panel keeps, not on the tile. Creations and sales report back through OnItemCountChangeHandler,
 * which refreshes the equipment counter. Relaod rebuilds the grids in place when another page has
 * changed a piece.
 */
#include "outgame/equipment/equipment_list_screen.h"

#include "assets/screens/equipment_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/constants/function_id_constant.h"
#include "core/constants/game_constant.h"
#include "core/scene/text_utility.h"
#include "core/texts/equipment.h"
#include "core/texts/page_titles.h"
#include "data/master_repositories.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/tutorial/tutorial_state.h"
#include "engine/input/input.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "outgame/equipment/creation_popup.h"
#include "outgame/equipment/equipment_services.h"
#include "outgame/equipment/reinforce_popup.h"
#include "services/functionlock/save_function_unlock_service.h"
#include "services/shop/sale_item_services.h"
#include "tutorial/tutorial_manager.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"
#include "ui/main_scene/background_image.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/confirm_popup.h"
#include "ui/popups/limit_popups.h"
#include "ui/popups/unlock_popup.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/possession_count.h"
#include "ui/widgets/sprite_list_icons.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

namespace {

// Above this the sale asks twice.
constexpr Rarity HighestPlainRarity = Rarity::Rarity2;

// Asked afresh at each use, since the current tutorial can change while the page is open: Display
// uses it to set up the guided page, and the recipe tab uses it when a recipe is picked.
bool IsCreationTutorial() {
  return TutorialState().IsCurrentTutorial(GameConstant::MASTER_TUTORIAL_ID_CREATE_EQUIPMENT);
}

// With the piece's team marks as they are now.
std::shared_ptr<EquipmentPayload> Rewrapped(const std::shared_ptr<EquipmentInformation>& equipment) {
  return EquipmentPayloadFactory(false).Create(equipment);
}

}  // namespace

VANTLE_COMPONENT(EquipmentItemInformation)
VANTLE_COMPONENT(EquipmentListTabContent)
VANTLE_COMPONENT(EquipmentCreateTabContent)
VANTLE_COMPONENT(EquipmentListScene)
VANTLE_COMPONENT(EquipmentListScreen)

void EquipmentItemInformation::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(itemIcon, reinforceCount, itemName, description, reinforcementButton, saleButton, rarityIcon, grade,
              LockKey, ReleaseLevel);
}

void EquipmentItemInformation::Set(std::shared_ptr<EquipmentPayload> payload) {
  shown = NotNull(std::move(payload), "the equipment of the panel");
  const EquipmentInformation& equipment = Deref(shown->EquipmentInformation, "the equipment of the panel");
  // Needs the new piece in shown already, because an unlocked function reads the maximum level
  // from there.
  ShowReinforcementLock();
  itemIcon->SetImage(equipment.ItemId);
  itemName->Text = equipment.Name;
  description->Text = equipment.Description;
  rarityIcon->SetImage(equipment.Rarity);
  grade->Text = PassiveSkillGrade(equipment.PassiveSkill);
  TextUtility::SetReinfoceCount(reinforceCount, equipment.ReinforceCount, equipment.IsMaxLevel());
  UpdateSaleButton();
}

// The button starts disabled, and just the unlocked case enables it at once, unless the piece is
// at its maximum level. Without an unlock record the key and the required level are shown: a
// master row with levelNumber 10 puts 10 into the label, and a missing row leaves the text empty.
// With an active record the announcement opens, and the button waits for OnUnlockClose. Any other
// status changes neither the key nor the level's visibility.
void EquipmentItemInformation::ShowReinforcementLock() {
  reinforcementButton->SetDisabled(true);
  const auto row = MasterFunctionLockRepository().FindByFunctionId(FunctionIdConstant::FUNCTION_ID_EQUIPMENT_LEVEL_UP);
  ReleaseLevel->Text = row ? Format(GameString::UnLockLevelLabel, row->levelNumber) : "";
  const auto unlock = FunctionLockInformationRepository().Find(FunctionIdConstant::FUNCTION_ID_EQUIPMENT_LEVEL_UP);
  if (!unlock) {
    LockKey->SetActive(true);
    ReleaseLevel->SetActive(true);
  } else if (unlock->Status == GameConstant::FUNCTION_LOCK_STATUS_ACTIVE) {
    UnlockPopup::Open(unlock, GameString::UnLockEquipmentLevelUp, unlock->Id,
                      {this, &EquipmentItemInformation::OnUnlockClose});
  } else if (unlock->Status == GameConstant::FUNCTION_LOCK_STATUS_UNLOCKED) {
    reinforcementButton->SetDisabled(shown->EquipmentInformation->IsMaxLevel());
    LockKey->SetActive(false);
    ReleaseLevel->SetActive(false);
  }
}

// Runs when the announcement closes. Saving the unlock under its id comes first; then the panel is
// switched to its unlocked look directly, without another pass through ShowReinforcementLock.
void EquipmentItemInformation::OnUnlockClose(int id) {
  std::make_shared<SaveFunctionUnlockService>()->Save(id);
  reinforcementButton->SetDisabled(false);
  LockKey->SetActive(false);
  ReleaseLevel->SetActive(false);
}

// The team mark lives in the payload, not in the equipment information, so the same information is
// wrapped again to get a current one. Name, icon and texts are left alone. Does nothing before the
// first piece has been shown.
void EquipmentItemInformation::ReloadSelectItem() {
  if (!shown) return;
  shown = Rewrapped(shown->EquipmentInformation);
  UpdateSaleButton();
}

// Neither a protected piece nor one that a team carries may be sold.
void EquipmentItemInformation::UpdateSaleButton() {
  saleButton->SetDisabled(shown->Equipped || shown->EquipmentInformation->IsProtected);
}

void EquipmentItemInformation::Clear() {
  reinforcementButton->SetDisabled(true);
  saleButton->SetDisabled(true);
}

void EquipmentTabContentBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(messageFrame, message);
}

void EquipmentTabContentBase::ShowMessage(const std::string& text) {
  message->Text = text;
  messageFrame->SetActive(true);
}

void EquipmentTabContentBase::HideMessage() { messageFrame->SetActive(false); }

void EquipmentListTabContent::Bind(Binder& bind) {
  EquipmentTabContentBase::Bind(bind);
  BIND_FIELDS(equipmentItemInformation, equipmentListView);
  BIND_ACTIONS(OnReinforcementButtonClick, OnSaleButtonClick);
}

void EquipmentListTabContent::Initialize() {
  equipmentListView->Initialize();
  equipmentListView->OnSelectHandler = {this, &EquipmentListTabContent::OnItemSelect};
  equipmentListView->OnLongPressHandler = {this, &EquipmentListTabContent::OnItemLongPress};
}

// Returns the tab to its unselected state, with the message in place of the panel. Hiding the
// panel doesn't empty it: Shown still gives the last piece afterwards.
void EquipmentListTabContent::Show() {
  if (selectedItem) selectedItem->SetSelected(false);
  equipmentItemInformation->Hide();
  UpdateMessage();
  EquipmentTabContentBase::Show();
}

void EquipmentListTabContent::UpdateMessage() {
  ShowMessage(equipmentListView->ChildCount() == 0 ? GameString::EquipmentListEmptyMessage
                                                   : GameString::EquipmentListMessage);
}

// The old tile is unmarked before the new one is marked. In this order a second tap on the same
// tile ends with it selected; the other way round it would end unselected.
void EquipmentListTabContent::OnItemSelect(const ListViewBase::Item& item) {
  if (selectedItem) selectedItem->SetSelected(false);
  selectedItem = item->GetComponent<EquipmentListViewItem>();
  selectedItem->SetSelected(true);
  ShowInformation(selectedItem->Equipment());
}

void EquipmentListTabContent::ShowInformation(std::shared_ptr<EquipmentPayload> payload) {
  HideMessage();
  equipmentItemInformation->Set(std::move(payload));
  equipmentItemInformation->Show();
}

// Opens the detail page without touching the selection. The piece's id and the arguments are
// stored before the scene change, because the detail screen picks up both when it shows. Mode
// Nomal makes its protection toggle visible.
void EquipmentListTabContent::OnItemLongPress(const ListViewBase::Item& item) {
  const auto tile = item->GetComponent<EquipmentListViewItem>();
  SetEquipmentDetailService().Set(tile->Equipment()->EquipmentInformation->UserEquipmentId);
  ScreenManager::Instance()->SetArgments(EquipmentDetailScreenArguments(EquipmentDetailMode::Nomal));
  SubSceneManager::Instance()->Change<EquipmentDetailScene>();
}

std::shared_ptr<EquipmentInformation> EquipmentListTabContent::ShownEquipment() const {
  const auto& shown = equipmentItemInformation->Shown();
  return shown ? shown->EquipmentInformation : nullptr;
}

// Compares by UserEquipmentId, as the payload is a new object after a reinforcement. If the panel
// holds piece 7 and the payload is for piece 9, neither tile nor panel changes. An empty panel or
// a null payload is ignored too.
void EquipmentListTabContent::UpdateSelectItem(const std::shared_ptr<EquipmentPayload>& payload) {
  const auto equipment = ShownEquipment();
  if (!equipment || !payload || payload->EquipmentInformation->UserEquipmentId != equipment->UserEquipmentId) return;
  equipmentListView->UpdateChild(payload);
  equipmentItemInformation->Set(payload);
}

// The old tile reference must go first: otherwise the next selection would unmark a tile that is
// no longer in the grid. The panel keeps its piece and just refreshes the team mark and the sale
// button.
void EquipmentListTabContent::ReloadSelectItem() {
  selectedItem = {};  // The grid has been rebuilt.
  equipmentItemInformation->ReloadSelectItem();
}

// Fills the panel without marking a tile. Setting the piece is also what runs
// ShowReinforcementLock, and so opens the announcement if the unlock is still active. With no
// equipment stored, the tab stays as it is.
void EquipmentListTabContent::FromUnLockNotice() {
  const auto all = EquipmentInformationRepository().GetAll();
  if (all.empty()) return;
  ShowInformation(Rewrapped(all.front()));
}

void EquipmentListTabContent::OnReinforcementButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const auto equipment = ShownEquipment();
  if (!equipment) return;
  EquipmentReinforcePopup::Open(equipment->UserEquipmentId);
}

void EquipmentListTabContent::OnSaleButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const auto equipment = ShownEquipment();
  if (!equipment) return;
  // A piece of Rarity2 goes straight to the price question. One above it gets the rarity warning
  // first, and a yes there leads to the same price question, so the sale itself has a single path.
  if (equipment->Rarity > HighestPlainRarity) {
    ConfirmPopup::Open(GameString::EquipmentSaleConfirmHighRarityMessage,
                       {this, &EquipmentListTabContent::OnSaleConfirmHighRaritYesButtonClick});
  } else {
    AskSalePrice();
  }
}

// Reads the piece from the panel again, as do the other steps of the sale, because the popup
// handlers carry no arguments.
void EquipmentListTabContent::AskSalePrice() {
  const auto equipment = ShownEquipment();
  if (!equipment) return;
  ConfirmPopup::Open(Format(GameString::EquipmentSaleConfirmMessageFormat, equipment->SalePrice),
                     {this, &EquipmentListTabContent::OnSaleConfirmYesButtonClick});
}

void EquipmentListTabContent::OnSaleConfirmYesButtonClick() {
  const auto equipment = ShownEquipment();
  if (!equipment) return;
  // The service is held by a shared pointer that ends with this method. The tile, the counter and
  // the gold change in OnSellComplete, after the answer, so a sale that doesn't complete leaves
  // the page as it was.
  const auto service = std::make_shared<SellEquipmentService>();
  service->OnCompleteHandler = {this, &EquipmentListTabContent::OnSellComplete};
  service->Sell(equipment->UserEquipmentId);
}

// An answer without equipment gives id 0, and if no tile is found for the id, none is removed. The
// tile goes before UpdateMessage, which looks at the remaining tiles: selling the last piece
// switches to the message for an empty list. The counter is notified at the end.
void EquipmentListTabContent::OnSellComplete(const std::shared_ptr<SellEquipmentResultPayload>& payload) {
  const int soldId = payload->EquipmentInformation ? payload->EquipmentInformation->UserEquipmentId : 0;
  if (const auto tile = equipmentListView->Find(soldId)) equipmentListView->RemoveChild(tile);
  selectedItem = {};
  UpdateMessage();
  equipmentItemInformation->Hide();
  SellEquipmentResultPayloadRenderer().Render(*payload);
  OnItemCountChangeHandler();
}

void SellEquipmentResultPayloadRenderer::Render(const SellEquipmentResultPayload& payload) const {
  // On a page without a header the gold is skipped, and the player isn't read at all; the alert
  // opens either way.
  if (const auto header = CommonHeader::GetInstance()) header->SetMoney(Deref(payload.Player, "the player").Money);
  AlertPopup::Open(GameString::EquipmentSaleCompleteMessage);
}

void EquipmentCreateTabContent::Bind(Binder& bind) {
  EquipmentTabContentBase::Bind(bind);
  BIND_FIELDS(equipmentRecipeListView);
}

void EquipmentCreateTabContent::Initialize() {
  EquipmentTabContentBase::Initialize();
  equipmentRecipeListView->Initialize();
  equipmentRecipeListView->OnSelectHandler = {this, &EquipmentCreateTabContent::OnItemSelect};
}

void EquipmentCreateTabContent::Show() {
  ShowMessage(equipmentRecipeListView->ChildCount() == 0 ? GameString::EquipmentRecipeListEmptyMessage
                                                         : GameString::EquipmentRecipeListMessage);
  EquipmentTabContentBase::Show();
}

// Moves the tile out of the grid's content into the holder while keeping its place on the screen.
// The sibling index is noted before the move, since it is lost with the change of parent. With no
// recipes nothing is lifted, and LowerFirstRecipe then has nothing to do.
void EquipmentCreateTabContent::LiftFirstRecipe(const Ref<Node>& holder) {
  const auto first = equipmentRecipeListView->GetChildAt(0);
  if (!first) return;
  liftedRecipe = first->GetNode();
  liftedIndex = liftedRecipe->SiblingIndex();
  // The other tiles stay where they are, and none slides under the lifted one.
  equipmentRecipeListView->Content()->GetComponent<LayoutGroup>()->SetEnabled(false);
  // The layout group has to be off by now; while it is on, it would close the gap as soon as the
  // tile leaves.
  liftedRecipe->SetParent(holder, Keep::World);
}

// Undoes the lift in reverse: parent, then index, then layout, so that the layout group finds the
// tile in its old position when it arranges the grid again. Emptying liftedRecipe makes a second
// call harmless.
void EquipmentCreateTabContent::LowerFirstRecipe() {
  if (!liftedRecipe) return;
  liftedRecipe->SetParent(equipmentRecipeListView->Content());
  liftedRecipe->SetSiblingIndex(liftedIndex);
  equipmentRecipeListView->Content()->GetComponent<LayoutGroup>()->SetEnabled(true);
  liftedRecipe = {};
}

void EquipmentCreateTabContent::OnItemSelect(const ListViewBase::Item& item) {
  // In the tutorial the tile goes back into the grid before the popup opens, so the grid is whole
  // again when OnCreateComplete rebuilds it.
  if (IsCreationTutorial()) {
    TutorialManager::DismissGuidance();
    LowerFirstRecipe();
  }
  // The hint stays: nothing takes its place, and the popup leaves an empty frame behind when it closes.
  selectedItem = item->GetComponent<EquipmentRecipeListItem>();
  EquipmentCreatePopup::Open(selectedItem->RecipeInformation()->UserReceipeId,
                             {this, &EquipmentCreateTabContent::OnCreateComplete});
}

// Fetches the start payload again and takes just the recipes from it, to show them as they are
// after the creation. The handler then brings the equipment counter up to date.
void EquipmentCreateTabContent::OnCreateComplete() {
  equipmentRecipeListView->CreateChilden(StartEquipmentService().Start()->Receipes);
  OnItemCountChangeHandler();
}

EquipmentStartPayloadRenderer::EquipmentStartPayloadRenderer(Ref<EquipmentListView> equipments,
                                                             Ref<PossessionCount> equipmentCount,
                                                             Ref<EquipmentRecipeListView> recipes,
                                                             Ref<PossessionCount> recipeCount)
    : equipmentListView(std::move(equipments)),
      possessionCount(std::move(equipmentCount)),
      equipmentRecipeListView(std::move(recipes)),
      recipeCount(std::move(recipeCount)) {}

// The two limits come from different places: the one for equipment from the player, the one for
// recipes from the payload itself. The current values are the sizes of the lists, so 12 pieces
// with a limit of 50 set the counter to 12 of 50.
void EquipmentStartPayloadRenderer::Render(const EquipmentStartPayload& payload) const {
  equipmentListView->CreateChilden(payload.Equipments);
  possessionCount->Set(static_cast<int>(payload.Equipments.size()),
                       Deref(payload.Player, "the player").MaxEquipmentCount);
  equipmentRecipeListView->CreateChilden(payload.Receipes);
  recipeCount->Set(static_cast<int>(payload.Receipes.size()), payload.EquipmentRecepeMaxCount);
}

void EquipmentListScene::Reload() { Screen<EquipmentListScreen>()->Relaod(); }

void EquipmentListScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(tabGroup, equipmentListTabContent, equipmentCreateTabContent, equipmentCount, recipeCount,
              limitExpandButton, chrargePointPrice, ui, uiTutorial, uiTutorialcontent);
  BIND_ACTIONS(OnSortButtonClick, OnLimitExpandButtonClick, TutorialReturnButton);
}

void EquipmentListScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderEquipment;
  // The order must match TabIndex: the tab group's index picks the entry here and is also cast to
  // TabIndex in SelectedTab. The tabs are initialized once and stay hidden until DisplayTabContent
  // shows the chosen one.
  tabContents = {equipmentListTabContent, equipmentCreateTabContent};
  tabGroup->Initialize();
  tabGroup->OnSelect = {this, &EquipmentListScreen::OnTabSelect};
  for (const auto& tab : tabContents) {
    tab->Initialize();
    tab->Hide();
    tab->OnItemCountChangeHandler = {this, &EquipmentListScreen::OnItemCountChange};
  }
}

void EquipmentListScreen::Show() {
  ScreenBase::Show();
  // The reinforcement and creation popups may still exist from an earlier visit, so they are
  // hidden before the page is filled anew.
  if (const auto popup = EquipmentReinforcePopup::GetInstance()) popup->AlphaZeroHide();
  if (const auto popup = EquipmentCreatePopup::GetInstance()) popup->AlphaZeroHide();
  ShowSubHeaer();
  equipmentStartPayload = StartEquipmentService().Start();
  const auto service = std::make_shared<EquipmentListSceneLoadResourceService>();
  service->equipmentStartPayload = equipmentStartPayload;
  // Set before Load starts, so that it is there however soon loading ends. The payload is kept in
  // a member, because this handler may run after Show has returned. The grids are filled before
  // Display, whose tabs count the tiles.
  service->OnCompleteHander = {this, [this] {
                                 EquipmentStartPayloadRenderer(equipmentListTabContent->ListView(), equipmentCount,
                                                               equipmentCreateTabContent->ListView(), recipeCount)
                                     .Render(*equipmentStartPayload);
                                 Display();
                               }};
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::Equip);
  ShowFooter();
  service->Load();
}

void EquipmentListScreen::ShowFooter() { HomeFooter::Instance()->Open<EquipmentListScene>(); }

void EquipmentListScreen::Display() {
  argments = GetArgments<EquipmentListScreenArguments>();
  tabGroup->Select(static_cast<int>(argments.DisplayTabIndex));
  DisplayTabContent();
  // Has to follow DisplayTabContent, because showing the equipment tab hides the information panel
  // that this call opens.
  if (argments.UnLockCheck) equipmentListTabContent->FromUnLockNotice();
  chrargePointPrice->Text =
      ToText(SaleItemInformationFactory().Create(GameConstant::SHOP_ID_ITEM_LIMIT_EXPAND)->ChrargePointPrice);
  // Both states are written on each display, so a visit after the tutorial switches the normal
  // input back on and the cover off.
  const bool guided = IsCreationTutorial();
  ui->SetEnabled(!guided);
  uiTutorial->SetActive(guided);
  if (guided) StartTutorial();
  content->SetActive(true);
}

void EquipmentListScreen::StartTutorial() {
  TutorialManager::GetInstance()->RunSceneStart(SceneNameOf<EquipmentListScene>);
  // Once the grid has placed its tiles, so that the first keeps its place above the cover.
  Delay(0, [this] { equipmentCreateTabContent->LiftFirstRecipe(uiTutorialcontent); });
}

EquipmentListScreen::TabIndex EquipmentListScreen::SelectedTab() const {
  return static_cast<TabIndex>(tabGroup->GetIndex());
}

void EquipmentListScreen::OnTabSelect(int /*index*/) { DisplayTabContent(); }

// Also runs when a tab is picked by the player, so showing the equipment tab again drops its
// selection and panel. The expansion button belongs to that tab alone.
void EquipmentListScreen::DisplayTabContent() {
  const int selected = tabGroup->GetIndex();
  limitExpandButton->SetActive(SelectedTab() == TabIndex::Equipment);
  for (int tab = 0; tab < std::ssize(tabContents); ++tab)
    tab == selected ? tabContents[tab]->Show() : tabContents[tab]->Hide();
}

// Counts the stored equipment, not the tiles, so it is right after a creation too, which adds no
// tile to the equipment grid here. The limit isn't touched.
void EquipmentListScreen::OnItemCountChange() { equipmentCount->SetValue(EquipmentInformationRepository().Count()); }

void EquipmentListScreen::OnSortButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // One button serves both tabs; the target tells the sort page which list it is to order. It is
  // passed on through the screen arguments, which must be set before the scene changes.
  const auto target = SelectedTab() == TabIndex::Create ? EquipmentSortTarget::Recipe : EquipmentSortTarget::Equipment;
  ScreenManager::Instance()->SetArgments(EquipmentScreenArguments(target));
  SubSceneManager::Instance()->Change<EquipmentSortScene>();
}

void EquipmentListScreen::OnLimitExpandButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const auto item = GetSaleItemService().Get(GameConstant::SHOP_ID_ITEM_LIMIT_EXPAND);
  EquipmentLimitExpandPopup::Open(item, EquipmentLimitExpandPopup::Mode::Nomal)
      ->OnExpandCompleteHandler.Add(this, [this](const std::shared_ptr<ExpandEquipmentLimitResultPayload>& result) {
        // An expansion raises the limit and not the number of pieces, so just the maximum of the
        // counter is replaced.
        equipmentCount->SetMax(result->Player->MaxEquipmentCount);
      });
}

void EquipmentListScreen::TutorialReturnButton() {
  SoundPlayManager::PlaySEClickCancelButton();
  SubSceneManager::Instance()->Return();
}

// Reached through the scene's Reload, for example after the detail page has saved a protection.
// Both grids are refilled in their sort order, while the chosen tab and the panel's piece stay.
// ReloadSelectItem must follow the first refill, as it drops the reference to a tile of the old
// grid.
void EquipmentListScreen::Relaod() {
  SortEquipmentPayloadListRenderer(equipmentListTabContent->ListView()).Render(GetSortEquipmentListService().Get());
  equipmentListTabContent->ReloadSelectItem();
  SortEquipmentRecipePayloadListRenderer(equipmentCreateTabContent->ListView())
      .Render(GetSortEquipmentRecipeListService().Get());
}

}  // namespace Vantle
