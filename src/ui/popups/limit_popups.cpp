/*
 * Tells the player that the member or equipment box is too small and sells a larger one. An
 * over-limit popup opens the matching expand popup with a sale item; Present keeps that item and
 * writes the question, and a yes either starts the box's service or, short of money, leads towards
 * the diamond shop. The service's result comes back to OnExpandComplete, which updates the header,
 * reports the outcome and runs the handlers added by the opener. BoxKind gives the shared template
 * what differs between the boxes.
 */
#include "ui/popups/limit_popups.h"

#include <utility>

#include "base/format.h"
#include "core/constants/game_constant.h"
#include "core/texts/equipment.h"
#include "core/texts/messages.h"
#include "core/texts/shop.h"
#include "domain/shop/sale_item.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "services/member/get_character_over_count_service.h"
#include "services/shop/sale_item_services.h"
#include "ui/framework/popup_base.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/confirm_popup.h"
#include "ui/popups/diamond_popups.h"

namespace Vantle {

namespace {

// Left undefined, so that a popup without its own specialization fails to compile instead of using
// another box's texts.
template <class Popup>
struct BoxKind;

template <>
struct BoxKind<MemberLimitExpandPopup> {
  using Service = ExpandMemberLimitService;
  // As a reference it needs only the address of the text at compile time, not its value.
  static constexpr const char* const& Question = GameString::MemberLimitExpandConfirmMessageFormat;
  static constexpr const char* const& Expanded = GameString::MemberLimitExpandCompleteMessage;
  static int Limit(const Player& player) { return player.MaxCharacterCount; }
};

template <>
struct BoxKind<EquipmentLimitExpandPopup> {
  using Service = ExpandEquipmentLimitService;
  static constexpr const char* const& Question = GameString::EquipmentLimitExpandConfirmMessageFormat;
  static constexpr const char* const& Expanded = GameString::EquipmentLimitExpandCompleteMessage;
  static int Limit(const Player& player) { return player.MaxEquipmentCount; }
};

}  // namespace

template <class Popup, class ResultPayload>
void LimitExpandPopupBase<Popup, ResultPayload>::Bind(Binder& bind) {
  PopupBase<Popup>::Bind(bind);
  BIND_FIELDS(message);
  // The lambda calls the virtual method, so a press reaches the override in
  // MemberLimitExpandPopup.
  bind.Action("OnYesButtonClick", [this] { OnYesButtonClick(); });
  bind.Action("OnNoButtonClick", [this] { OnNoButtonClick(); });
}

template <class Popup, class ResultPayload>
void LimitExpandPopupBase<Popup, ResultPayload>::Present(std::shared_ptr<SaleItemPayload> payload, Mode newMode) {
  // SetMessageText and the yes button dereference the payload without a check, so it has to be in
  // place before the popup shows.
  saleItemPayload = NotNull(std::move(payload), "the sale item");
  mode = newMode;
  SetMessageText();
  this->Show();
}

// The normal question names the price, the added places, the old and new limit and the player's
// ChargePoint: with a limit of 100 and a Count of 5 it gives 100 and 105. In LimitOver mode only
// the price goes into the text.
template <class Popup, class ResultPayload>
void LimitExpandPopupBase<Popup, ResultPayload>::SetMessageText() {
  const SaleItemInformation& item = *saleItemPayload->Item;
  const Player& player = *saleItemPayload->Player;
  const int limit = BoxKind<Popup>::Limit(player);
  message->Text = mode == Mode::LimitOver
                      ? Format(GameString::MemberLimitOverExpandConfirmMessageFormat, item.ChrargePointPrice)
                      : Format(BoxKind<Popup>::Question, item.ChrargePointPrice, item.Count, limit, limit + item.Count,
                               player.ChargePoint);
}

template <class Popup, class ResultPayload>
void LimitExpandPopupBase<Popup, ResultPayload>::OnYesButtonClick() {
  // The status comes from the payload given at opening, so a player short of money is turned away
  // without calling the service.
  if (saleItemPayload->Status == SaleItemStatus::LackMoney) {
    return ConfirmPopup::Open(GameString::MemberLimitExpandLackChargeMoneyMessage,
                              {this, &LimitExpandPopupBase::OnChargePointPurchase});
  }
  const auto service = std::make_shared<typename BoxKind<Popup>::Service>();
  // Added before Expand, so that the handler is there whenever the result arrives.
  service->OnCompleteHandler.Add(this, &LimitExpandPopupBase::OnExpandComplete);
  service->Expand();
}

template <class Popup, class ResultPayload>
void LimitExpandPopupBase<Popup, ResultPayload>::OnNoButtonClick() {
  this->OnCancel();
  this->Hide();
}

template <class Popup, class ResultPayload>
void LimitExpandPopupBase<Popup, ResultPayload>::OnExpandComplete(std::shared_ptr<ResultPayload> result) {
  const Player& player = *result->Player;
  if (const auto header = CommonHeader::GetInstance()) header->SetChargePoint(player.ChargePoint);
  AlertPopup::Open(result->IsAlreadyMax
                       ? GameString::MemberLimitMaxMessage
                       : Format(BoxKind<Popup>::Expanded, BoxKind<Popup>::Limit(player), player.ChargePoint));
  // Moving the result away may free the player that the reference above points to, so the alert is
  // built first. The handlers run even when the box was already at its maximum.
  OnExpandCompleteHandler.CallOnce(std::move(result));
  this->Hide();
}

template <class Popup, class ResultPayload>
void LimitExpandPopupBase<Popup, ResultPayload>::OnChargePointPurchase() {
  this->OnEnter1();
  OpenDiamondShopFromShop();
  this->Hide();
  // It has no close button, and would cover the shop that the player has asked for.
  MemberLimitOverPopup::GetInstance()->Hide();
}

// The template's bodies are only here, so both uses are instantiated for the linker, after the
// specializations and bodies they need.
template class LimitExpandPopupBase<MemberLimitExpandPopup, ExpandMemberLimitResultPayload>;
template class LimitExpandPopupBase<EquipmentLimitExpandPopup, ExpandEquipmentLimitResultPayload>;

VANTLE_COMPONENT(MemberLimitExpandPopup)
VANTLE_COMPONENT(EquipmentLimitExpandPopup)
VANTLE_COMPONENT(MemberLimitOverPopup)
VANTLE_COMPONENT(EquipmentLimitOverPopup)

Ref<MemberLimitExpandPopup> MemberLimitExpandPopup::Open(std::shared_ptr<SaleItemPayload> payload, Mode mode) {
  auto popup = GetInstance();
  popup->Present(std::move(payload), mode);
  return popup;
}

void MemberLimitExpandPopup::OnYesButtonClick() {
  OnEnter1();
  LimitExpandPopupBase::OnYesButtonClick();
}

Ref<EquipmentLimitExpandPopup> EquipmentLimitExpandPopup::Open(std::shared_ptr<SaleItemPayload> payload, Mode mode) {
  auto popup = GetInstance();
  // Cleared before the popup opens, so a handler left from an opening that ended without an
  // expansion cannot run for this one.
  popup->OnExpandCompleteHandler.Clear();
  popup->Present(std::move(payload), mode);
  return popup;
}

void MemberLimitOverPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(message, count);
  BIND_ACTIONS(OnExpandButtonClick, OnTrainingButtonClick, OnRetirementButtonClick);
}

void MemberLimitOverPopup::Open(int overCount) {
  if (overCount < 1) return;
  GetInstance()->ShowShortfall(overCount);
  GetInstance()->Show();
}

void MemberLimitOverPopup::ShowShortfall(int overCount) {
  message->Text = GameString::MemberLimitOverMessageFormat;
  count->Text = Format(GameString::MemberLimitOverCountFormat, overCount);
}

void MemberLimitOverPopup::OnExpandButtonClick() {
  // This popup stays open meanwhile, and adds its handler once Open has returned the expand popup.
  MemberLimitExpandPopup::Open(GetSaleItemService().Get(GameConstant::SHOP_ID_MEMBER_LIMIT_EXPAND),
                               MemberLimitExpandPopup::Mode::LimitOver)
      ->OnExpandCompleteHandler.Add(this, &MemberLimitOverPopup::OnExpandComplete);
}

void MemberLimitOverPopup::OnExpandComplete(const std::shared_ptr<ExpandMemberLimitResultPayload>& /*result*/) {
  // Counted afresh, because one expansion may not be enough: 7 over with 5 new places leaves 2,
  // and the popup stays with the new number.
  const int overCount = GetCharacterOverCountService().Get();
  if (overCount < 1) return Hide();
  ShowShortfall(overCount);
}

void MemberLimitOverPopup::LeaveFor(MemberTabIndex tab) {
  Hide();
  // The arguments are set first, so that they are waiting when the scene changes.
  ScreenManager::Instance()->SetArgments(MemberScreenArguments(tab, 0));
  SubSceneManager::Instance()->Change<MemberScene>();
}

void EquipmentLimitOverPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(message);
  BIND_ACTIONS(OnExpandButtonClick, OnSaleButtonClick, OnCloseButtonClick);
}

void EquipmentLimitOverPopup::Open() {
  const auto popup = GetInstance();
  if (!std::exchange(popup->initialized, true)) popup->message->Text = GameString::EquipmentLimitOverMessage;
  popup->Show();
}

void EquipmentLimitOverPopup::OnExpandButtonClick() {
  // Closes before the offer opens, unlike the member popup, and adds no handler to follow the
  // expansion.
  Hide();
  EquipmentLimitExpandPopup::Open(GetSaleItemService().Get(GameConstant::SHOP_ID_ITEM_LIMIT_EXPAND),
                                  EquipmentLimitExpandPopup::Mode::Nomal);
}

void EquipmentLimitOverPopup::OnSaleButtonClick() {
  Hide();
  ScreenManager::Instance()->SetArgments(EquipmentListScreenArguments(EquipmentListTabIndex::Equipment, false));
  SubSceneManager::Instance()->Change<EquipmentListScene>();
}

}  // namespace Vantle
