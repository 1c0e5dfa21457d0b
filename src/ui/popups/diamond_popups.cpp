/*
 * Sells action points for diamonds and leads on to the diamond shop when the player has too few.
 * ActionPointRecoveryPopup loads the sale item as it opens, and its yes button decides from that
 * stored payload whether to refuse, to ask through LackChargePointPopup or to start the recovery,
 * whose result goes to the header. The popups come from GetInstance, so mode, payload and
 * callbacks stay stored until something overwrites them.
 */
#include "ui/popups/diamond_popups.h"

#include "base/format.h"
#include "core/constants/game_constant.h"
#include "core/texts/shop.h"
#include "domain/shop/sale_item.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "services/shop/sale_item_services.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/popup_base.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"
#include "ui/popups/alert_popup.h"

namespace Vantle {

VANTLE_COMPONENT(ActionPointRecoveryPopup)
VANTLE_COMPONENT(LackChargePointPopup)
VANTLE_COMPONENT(DiamondBreakdownPupup)

void OpenDiamondShopFromShop() {
  // Handed to the footer's Close instead of being run here. The arguments are set before the shop
  // is added, so that they are in place when the scene starts.
  const auto open = [] {
    ScreenManager::Instance()->SetArgments(DiamondShopArguments(SceneNameOf<ShopScene>));
    SubSceneManager::Instance()->Add<DiamondShopScene>();
  };
  HomeFooter::Instance()->Close<DiamondShopScene>(open, true);
}

void ActionPointRecoveryPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(message);
  BIND_ACTIONS(OnYesButtonClick, OnNoButtonClick);
}

Ref<ActionPointRecoveryPopup> ActionPointRecoveryPopup::Open(Mode mode) {
  auto popup = GetInstance();
  // Has to precede SetMessageText, which picks its format by the mode.
  popup->mode = mode;
  popup->SetMessageText();
  popup->Show();
  return popup;
}

void ActionPointRecoveryPopup::SetMessageText() {
  // Also renews the payload that OnYesButtonClick reads later, so a yes is judged by what was
  // fetched at this opening.
  saleItemPayload = GetSaleItemService().Get(GameConstant::SHOP_ID_ACTION_POINT_RECOVERY);
  const int price = saleItemPayload->Item->ChrargePointPrice;
  const Player& player = *saleItemPayload->Player;
  // With a price of 10, 50 diamonds and a maximum of 120 action points, the lack message gets 10
  // and 50, the other 10, 120 and 50.
  message->Text = mode == Mode::LackActionPoint
                      ? Format(GameString::LackActionPointRecoveryConfirmMessageFormat, price, player.ChargePoint)
                      : Format(GameString::ActionPointRecoveryConfirmMessageFormat, price, player.ActionPoint.Max,
                               player.ChargePoint);
}

void ActionPointRecoveryPopup::OnYesButtonClick() {
  OnEnter1();
  Hide();
  const ActionPoint& actionPoint = saleItemPayload->Player->ActionPoint;
  // Tested before the money, so a player with 150 of 120 points is told about the maximum even if
  // diamonds are short too. A status other than the two below just closes the popup.
  if (actionPoint.Value > actionPoint.Max) {
    AlertPopup::Open(GameString::ActionPointRecoveryMaxMessage);
  } else if (saleItemPayload->Status == SaleItemStatus::LackMoney) {
    LackChargePointPopup::Open(GameString::ActionPointRecoveryLackChargeMoneyMessage,
                               {this, &ActionPointRecoveryPopup::OnChargePointPurchase});
  } else if (saleItemPayload->Status == SaleItemStatus::Purchasable) {
    const auto service = std::make_shared<RecoverActionPointService>();
    // Attached before Recover, so that the completion finds its handler.
    service->OnCompleteHandler.Add(this, &ActionPointRecoveryPopup::OnRecoverComplete);
    service->Recover();
  }
}

void ActionPointRecoveryPopup::OnNoButtonClick() {
  OnCancel();
  Hide();
}

void ActionPointRecoveryPopup::OnRecoverComplete(const std::shared_ptr<RecoverActionPointResultPayload>& result) {
  // The header may be absent; the completion message appears either way.
  if (const auto header = CommonHeader::GetInstance()) {
    header->UpdateActionPoint();
    header->SetChargePoint(result->Player->ChargePoint);
  }
  AlertPopup::Open(GameString::ActionPointRecoverCompleteMessage);
}

void LackChargePointPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(message);
  BIND_ACTIONS(OnYesButtonClick, OnNoButtonClick);
}

Ref<LackChargePointPopup> LackChargePointPopup::Open(const std::string& message, Handler<void()> yes,
                                                     Handler<void()> no) {
  auto popup = GetInstance();
  if (yes) popup->OnYesButtonClickHandler = std::move(yes);
  if (no) popup->OnNoButtonClickHandler = std::move(no);
  popup->message->Text = message;
  popup->Show();
  return popup;
}

void LackChargePointPopup::OnYesButtonClick() {
  Hide();
  // Comes before the callback, which therefore finds the shop already added.
  SubSceneManager::Instance()->Add<DiamondShopScene>();
  OnYesButtonClickHandler();
}

void LackChargePointPopup::OnNoButtonClick() {
  Hide();
  OnNoButtonClickHandler();
}

void DiamondBreakdownPupup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(LebelvitualMoney, Lebelpoint);
  BIND_ACTIONS(OnCloseButtonClick);
}

Ref<DiamondBreakdownPupup> DiamondBreakdownPupup::Open(int vitualMoney, int point) {
  auto popup = GetInstance();
  popup->LebelvitualMoney->Text = std::to_string(vitualMoney);
  popup->Lebelpoint->Text = std::to_string(point);
  popup->Show();
  return popup;
}

}  // namespace Vantle
