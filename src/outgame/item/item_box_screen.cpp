/*
 * Shows the player's items by tab and lets them be sold, used, or taken to the page that spends
 * them. Choosing a tab calls Show on it and Hide on the others; Show lists the items, loads their
 * resources, and lets Display build the rows when the load completes. The item list doubles as the
 * mark of the chosen tab, since Hide drops it and Display does nothing without it. Selecting a row
 * replaces the hint with the item's details, and after a sale or use OnItemSpent updates that row
 * or removes it.
 */
#include "outgame/item/item_box_screen.h"

#include "assets/screens/item_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "core/texts/page_titles.h"
#include "core/texts/shop.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "outgame/item/item_popups.h"
#include "outgame/item/selected_item_information.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"
#include "ui/main_scene/background_image.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

VANTLE_COMPONENT(ExpendablesContent)
VANTLE_COMPONENT(EquipmentMaterialContent)
VANTLE_COMPONENT(CharacteristicReinforcementContent)
VANTLE_COMPONENT(MemberMaterialContent)
VANTLE_COMPONENT(ItemBoxScene)
VANTLE_COMPONENT(ItemBoxScreen)

void ItemBoxTabContentBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(message, selectedItemInformation, itemListView);
  BIND_ACTIONS(OnSaleButtonClick, OnUseButtonClick);
  bind.Action("OnCreatingButtonClick", [] { OpenEquipment(EquipmentListTabIndex::Create); });
  bind.Action("OnReinforcementButtonClick", [] {
    SoundPlayManager::PlaySEClickEnter1Button();
    OpenEquipment(EquipmentListTabIndex::Equipment);
  });
  bind.Action("OnMemberLimitUpButtonClick", [] {});
  bind.Action("OnCharacteristicButtonClick", [] {
    SoundPlayManager::PlaySEClickEnter1Button();
    SubSceneManager::Instance()->Change<CharacteristicListScene>();
  });
}

void ItemBoxTabContentBase::Initialize() {
  itemListView->Initialize();
  itemListView->OnSelectHandler = {this, &ItemBoxTabContentBase::OnItemSelect};
}

void ItemBoxTabContentBase::Show() {
  const auto service = std::make_shared<ItemBoxTabContentLoadResourceService>();
  // The same list goes to the loader and to the tab, so the rows are built from exactly the items
  // whose resources were loaded.
  service->itemListPayload = itemListPayload = ListItems();
  // The handler is set before Load, so that a completion finds it.
  service->OnCompleteHander = {this, &ItemBoxTabContentBase::Display};
  service->Load();
}

void ItemBoxTabContentBase::Hide() {
  // Cancels the display, not the load: a completion that arrives later finds no list and leaves
  // the tab hidden.
  itemListPayload.reset();
  SetActive(false);
}

void ItemBoxTabContentBase::Display() {
  if (!itemListPayload) return;  // Another tab was chosen while the icons loaded.
  itemListView->CreateChilden(itemListPayload->Items);
  // Counts the rows, so it has to come after CreateChilden.
  UpdateMessage();
  ShowHint();
  SetActive(true);
}

void ItemBoxTabContentBase::UpdateMessage() {
  message->Text =
      itemListView->ChildCount() == 0 ? GameString::ItemBoxEmptyMessage : GameString::ItemBoxUnselectedMessage;
}

// Returns the tab to its unselected state: details cleared and hidden, message visible.
void ItemBoxTabContentBase::ShowHint() {
  selectedItemInformation->Clear();
  selectedItemInformation->Hide();
  message->SetActive(true);
}

void ItemBoxTabContentBase::OnItemSelect(const ListViewBase::Item& row) {
  message->SetActive(false);
  // The sale and use buttons act on this row, and it is set nowhere else, so a row must have been
  // selected before either handler runs.
  selectedItem = row->GetComponent<ItemListViewItem>();
  selectedItemInformation->Set(*selectedItem->ItemInformation);
  selectedItemInformation->Show();
}

void ItemBoxTabContentBase::OnSaleButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  ItemSalePopup::Open(selectedItem->ItemInformation)->OnSellCompleteHandler = {this,
                                                                               &ItemBoxTabContentBase::OnItemSpent};
}

void ItemBoxTabContentBase::OnUseButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  ItemUsePopup::Open(selectedItem->ItemInformation)->OnUseCompleteHandler = {this, &ItemBoxTabContentBase::OnItemSpent};
}

// Shared end of selling and using. Of 5 items, selling 2 leaves a Count of 3, and the row and
// details are refreshed; selling all 5 leaves 0, so the row goes and the hint returns.
void ItemBoxTabContentBase::OnItemSpent(const std::shared_ptr<ItemInformation>& item) {
  if (item->Count > 0) {
    selectedItemInformation->Set(*item);
    itemListView->UpdateItem(*item);
  } else {
    itemListView->RemoveItem(item->UserItemId);
    ShowHint();
  }
}

void ItemBoxTabContentBase::OpenEquipment(EquipmentListTabIndex tab) {
  // The target page's arguments are set before the change to it.
  ScreenManager::Instance()->SetArgments(EquipmentListScreenArguments(tab, false));
  SubSceneManager::Instance()->Change<EquipmentListScene>();
}

void ItemBoxScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(tabGroup, tabContents);
}

void ItemBoxScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderItemBox;
  tabGroup->Initialize();
  tabGroup->OnSelect = {this, &ItemBoxScreen::OnTabSelect};
  // Each tab is set up once and starts hidden without a list, so nothing shows until OnTabSelect
  // picks one.
  for (const auto& tab : tabContents) {
    tab->Initialize();
    tab->Hide();
  }
}

void ItemBoxScreen::Show() {
  ScreenBase::Show();
  CommonHeader::GetInstance()->HideBannerWindow();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::General);
  ShowFooter();
  tabGroup->Select(0);
  OnTabSelect(0);
  ShowSubHeaer();
}

void ItemBoxScreen::ShowFooter() { HomeFooter::Instance()->Open<ItemBoxScene>(); }

// Tabs and contents are matched by position, so tabContents must be bound in the order of the
// buttons. Index 2 shows the third content and hides the rest. Hide also runs on tabs that are
// already hidden and has to tolerate that.
void ItemBoxScreen::OnTabSelect(int index) {
  for (int tab = 0; tab < std::ssize(tabContents); ++tab)
    tab == index ? tabContents[tab]->Show() : tabContents[tab]->Hide();
}

}  // namespace Vantle
