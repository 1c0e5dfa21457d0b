/*
 * Answers whether a sale item can be bought, and carries out the purchases paid for with charge
 * points. Get and IsMax work on the local player alone and send nothing. The purchase services
 * send a request first and change the logged-in player only in the reply, through PayFor, which
 * takes the price and hands back the amount bought. The changed player then goes to
 * OnCompleteHandler in a payload.
 */
#include <cstdint>

#include "services/shop/sale_item_services.h"

#include "core/constants/game_constant.h"
#include "core/util/time_utility.h"
#include "data/wire/common_dto.h"
#include "data/wire/result_code.h"
#include "domain/player/player.h"
#include "domain/shared/shared_list.h"
#include "domain/shop/sale_item.h"
#include "net/requests/item_requests.h"
#include "services/request_then.h"

namespace Vantle {

namespace {

// Only IsMax compares with this: a box of 249 can still be expanded, one of 250 cannot. The
// expansion services go by the server's result code instead.
constexpr int LargestBox = 250;

// Answers how much the price has bought.
int PayFor(int saleItemId) {
  // Price and amount both come from the same sale item, so what is taken and what is given cannot
  // drift apart.
  const auto item = SaleItemInformationFactory().Create(saleItemId);
  PlayerRepository::LoggedInPlayer().SubtractChargePoint(item->ChrargePointPrice);
  return item->Count;
}

}  // namespace

std::shared_ptr<SaleItemPayload> GetSaleItemService::Get(int saleItemId) const {
  auto payload = Share(SaleItemPayload{PlayerRepository::Player(), SaleItemInformationFactory().Create(saleItemId)});
  const int price = payload->Item->ChrargePointPrice;
  // The limit is tested before the money, so a player who is both full and short of points gets
  // LimitOver. With a price of 100, 99 points give LackMoney and 100 do not; a price of 0 never
  // does.
  if (IsMax(saleItemId)) {
    payload->Status = SaleItemStatus::LimitOver;
  } else if (price >= 1 && PlayerRepository::LoggedInPlayer().ChargePoint < price) {
    payload->Status = SaleItemStatus::LackMoney;
  }
  return payload;
}

bool GetSaleItemService::IsMax(int saleItemId) const {
  const Player& player = PlayerRepository::LoggedInPlayer();
  switch (saleItemId) {
    case GameConstant::SHOP_ID_ACTION_POINT_RECOVERY: return player.ActionPoint.IsMax();
    case GameConstant::SHOP_ID_MEMBER_LIMIT_EXPAND: return player.MaxCharacterCount >= LargestBox;
    case GameConstant::SHOP_ID_ITEM_LIMIT_EXPAND: return player.MaxEquipmentCount >= LargestBox;
    default: return false;
  }
}

void RecoverActionPointService::Recover() {
  RequestFor<SaveStaminaFullRecoveryRequest>(
      this,
      [](const CommonResponseDto& reply) {
        // The time is read before the price is paid, so that a reply whose time cannot be read pays nothing.
        const int64_t now = TimeUtility::DateTimeStringToUnixTime(reply.serverTime);
        PayFor(GameConstant::SHOP_ID_ACTION_POINT_RECOVERY);
        // A reference, because a copy would take the points and leave the player's own gauge as it
        // was.
        ActionPoint& actionPoint = PlayerRepository::LoggedInPlayer().ActionPoint;
        actionPoint.AddValue(actionPoint.Max, now);
      },
      [this](const auto&) { OnCompleteHandler(Share(RecoverActionPointResultPayload{PlayerRepository::Player()})); })
      ->Send();
}

void ExpandMemberLimitService::Expand() {
  RequestFor<SaveCharacterBoxExtensionRequest>(
      this,
      [](const CommonResponseDto& reply) {
        // This result code still counts as an answer: nothing is paid or added, and the payload
        // carries the flag to the handler.
        const bool isAlreadyMax = reply.resultCode == ResultCode::CHARACTER_BOX_MAX_AMOUNT;
        if (!isAlreadyMax)
          PlayerRepository::LoggedInPlayer().AddMaxCharacterCount(PayFor(GameConstant::SHOP_ID_MEMBER_LIMIT_EXPAND));
        return Share(ExpandMemberLimitResultPayload{PlayerRepository::Player(), isAlreadyMax});
      },
      [this](const auto& payload) { OnCompleteHandler(payload); })
      ->Send();
}

void ExpandEquipmentLimitService::Expand() {
  RequestFor<SavePlayerEquipmentBoxExtensionRequest>(
      this,
      [](const CommonResponseDto& reply) {
        // As with the member box, a full equipment box costs nothing and is reported through the
        // flag.
        const bool isAlreadyMax = reply.resultCode == ResultCode::EQUIPMENT_BOX_MAX_AMOUNT;
        if (!isAlreadyMax)
          PlayerRepository::LoggedInPlayer().AddMaxEquipmentCount(PayFor(GameConstant::SHOP_ID_ITEM_LIMIT_EXPAND));
        return Share(ExpandEquipmentLimitResultPayload{PlayerRepository::Player(), isAlreadyMax});
      },
      [this](const auto& payload) { OnCompleteHandler(payload); })
      ->Send();
}

void GetMoneyInformationService::Get() {
  RequestFor<GetMoneyInformationRequest>(this, NothingToTakeIn, [this](const auto& reply) {
    OnCompleteHandler(reply.virtualMoney, reply.point);
  })->Send();
}

}  // namespace Vantle
