/*
 * Lets the player pick how many of an item to sell or use, then sends the request. Open clears the
 * old completion handler, loads the item into the chooser, shows the popup and returns it, so a
 * caller has to set its handler after Open. The chooser holds the item and count that the texts
 * and the request read. Confirming hides the popup first; when the service completes, the header
 * is refreshed, a notice opens and the caller's handler gets the item.
 */
#include "outgame/item/item_popups.h"

#include <algorithm>

#include "assets/sound/sound_play_manager.h"
#include "base/log.h"
#include "core/texts/shop.h"
#include "core/texts/units.h"
#include "core/util/game_string_utility.h"
#include "domain/player/player.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "outgame/item/item_services.h"
#include "ui/header/common_header.h"
#include "ui/popups/alert_popup.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

VANTLE_COMPONENT(ItemCountChooser)
VANTLE_COMPONENT(ItemSalePopup)
VANTLE_COMPONENT(ItemUsePopup)

void ItemCountChooser::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(itemIcon, itemName, countText, possessionCount, addButton, subtractButton, minButton, maxButton);
  bind.Event("change", OnChange);
  bind.Action("OnMinButtonClick", [this] { Choose(1); });
  bind.Action("OnSubtractButtonClick", [this] { Choose(Count - 1); });
  bind.Action("OnAddButtonClick", [this] { Choose(Count + 1); });
  // Passes the whole holding and leaves the cap to SetCount: with 150 held, the count becomes 99.
  bind.Action("OnMaxButtonClick", [this] { Choose(Item->Count); });
}

// Item has to be set before SetCount, which compares the count with Item->Count. Each opening
// starts again from 1, and SetCount raises OnChange for the new item even if the count was 1
// before.
void ItemCountChooser::Open(std::shared_ptr<ItemInformation> item) {
  Item = NotNull(std::move(item), "the item");
  itemIcon->SetImage(Item->ItemId);
  itemName->Text = Item->Name;
  possessionCount->Text = GameStringUtility::ItemCount99Over(Item->Count);
  SetCount(1);
}

// Raises OnChange last, so that a listener reads the new Count. With 5 held, a count of 1 disables
// min and subtract, 5 disables add and max, and 3 leaves all four enabled; with 1 held, all four
// are disabled.
void ItemCountChooser::SetCount(int value) {
  constexpr int Most = 99;
  Count = std::clamp(value, 1, Most);
  for (const auto& button : {minButton, subtractButton}) button->SetDisabled(Count == 1);
  for (const auto& button : {addButton, maxButton}) button->SetDisabled(Count == Item->Count);
  countText->Text = ToText(Count);
  OnChange();
}

void ItemCountChooser::Choose(int value) {
  SoundPlayManager::PlaySEClickEnter1Button();
  SetCount(value);
}

Ref<ItemSalePopup> ItemSalePopup::Open(std::shared_ptr<ItemInformation> item) {
  const Ref<ItemSalePopup> popup = GetInstance();
  // The instance may still hold an earlier caller's handler, which must not hear of this sale.
  popup->OnSellCompleteHandler.Clear();
  popup->chooser->Open(std::move(item));
  popup->Show();
  return popup;
}

void ItemSalePopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(chooser, salePrice);
  BIND_ACTIONS(ShowPrice, OnSaleButtonClick, OnCloseButtonClick);
}

void ItemSalePopup::ShowPrice() {
  // A sale price of 120 and a count of 3 show 360.
  salePrice->Text = GameStringUtility::Price(chooser->Item->SalePrice * chooser->Count);
}

void ItemSalePopup::OnSaleButtonClick() {
  OnEnter1();
  Hide();
  const auto service = std::make_shared<SellItemService>();
  // Set before Sell starts the request, so that it is in place when the reply comes. The service
  // has already added the gain to the player, so Money here is the new balance.
  service->OnCompleteHandler = {this, [this](const std::shared_ptr<SellItemResultPayload>& result) {
                                  if (const auto header = CommonHeader::GetInstance())
                                    header->SetMoney(result->Player->Money);
                                  AlertPopup::OpenWithCloseButton(GameString::SellItemCompleteMessage);
                                  OnSellCompleteHandler(result->ItemInformation);
                                }};
  service->Sell(chooser->Item->UserItemId, chooser->Count);
}

void ItemSalePopup::OnCloseButtonClick() {
  OnCancel();
  Hide();
}

Ref<ItemUsePopup> ItemUsePopup::Open(std::shared_ptr<ItemInformation> item) {
  const Ref<ItemUsePopup> popup = GetInstance();
  popup->OnUseCompleteHandler.Clear();
  popup->chooser->Open(std::move(item));
  popup->Show();
  return popup;
}

void ItemUsePopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(chooser, message);
  BIND_ACTIONS(ShowRecovery, OnUseButtonClick, OnCloseButtonClick);
}

void ItemUsePopup::ShowRecovery() { message->Text = GameString::ActionPointPlus + ToText(RecoveredPoints()); }

void ItemUsePopup::OnUseButtonClick() {
  OnEnter1();
  Hide();
  const ActionPoint& points = PlayerRepository::LoggedInPlayer().ActionPoint;
  // Refuses before anything is sent. With a Max of 50, three items worth 20 recover 60 and are
  // refused; two recover 40 and pass, unless the player is already above Max.
  if (points.Value > points.Max || points.Max < RecoveredPoints()) {
    return AlertPopup::Open(GameString::ActionPointRecoveryMaxMessage);
  }
  // The service below serves this one category, so an item of another kind is logged and stays
  // unspent.
  if (chooser->Item->Category != ItemCategory::ActionPointRecover) {
    return Log::Error("使用できないアイテム ItemCategory={0}", chooser->Item->Category);
  }

  const auto service = std::make_shared<UseActionPointRecoveryItemService>();
  service->OnCompleteHandler = {this, [this](const std::shared_ptr<UseActionPointRecoverItemResultPayload>& result) {
                                  const ActionPoint& now = result->Player->ActionPoint;
                                  if (const auto header = CommonHeader::GetInstance())
                                    header->SetActionPoint(now.Value, now.Max);
                                  AlertPopup::OpenWithCloseButton(GameString::ActionPointRecoverCompleteMessage);
                                  OnUseCompleteHandler(result->ItemInformation);
                                }};
  service->Use(chooser->Item->UserItemId, chooser->Count);
}

void ItemUsePopup::OnCloseButtonClick() {
  OnCancel();
  Hide();
}

}  // namespace Vantle
