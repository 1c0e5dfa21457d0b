#pragma once

// What diamonds buy: a full recovery of the action points, or a larger member or equipment box.

#include "domain/player/player.h"

namespace Vantle {

struct SaleItemInformation {
  int Id = 0;  // GameConstant::SHOP_ID_*.
  int Count = 0;
  int ChrargePointPrice = 0;
};

class SaleItemInformationFactory {
 public:
  // Throws when the shop has no such row.
  std::shared_ptr<SaleItemInformation> Create(int id) const;
};

// LimitOver: there is nothing left to gain. It wins over LackMoney.
enum class SaleItemStatus : int { Purchasable = 0, LackMoney = 1, LimitOver = 2 };

struct SaleItemPayload {
  std::shared_ptr<Vantle::Player> Player;
  std::shared_ptr<SaleItemInformation> Item;
  SaleItemStatus Status = SaleItemStatus::Purchasable;
};

struct RecoverActionPointResultPayload {
  std::shared_ptr<Vantle::Player> Player;
};

struct ExpandMemberLimitResultPayload {
  std::shared_ptr<Vantle::Player> Player;
  bool IsAlreadyMax = false;  // The server refused, and nothing was paid.
};

struct ExpandEquipmentLimitResultPayload {
  std::shared_ptr<Vantle::Player> Player;
  bool IsAlreadyMax = false;  // The server refused, and nothing was paid.
};

}  // namespace Vantle
