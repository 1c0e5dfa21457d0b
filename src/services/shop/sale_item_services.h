// What diamonds buy in the shop. A refused purchase ends in an error popup, and its handler is not called.
#pragma once

#include <memory>

#include "base/handler.h"
#include "domain/shop/sale_item.h"

namespace Vantle {

class GetSaleItemService {
 public:
  // By GameConstant::SHOP_ID_*.
  std::shared_ptr<SaleItemPayload> Get(int saleItemId) const;
  // Whether buying it would gain nothing.
  bool IsMax(int saleItemId) const;
};

// Adds a full gauge to the action points that are left.
class RecoverActionPointService : public std::enable_shared_from_this<RecoverActionPointService> {
 public:
  void Recover();

  Handler<void(std::shared_ptr<RecoverActionPointResultPayload>)> OnCompleteHandler;
};

class ExpandMemberLimitService : public std::enable_shared_from_this<ExpandMemberLimitService> {
 public:
  void Expand();

  Handler<void(std::shared_ptr<ExpandMemberLimitResultPayload>)> OnCompleteHandler;
};

class ExpandEquipmentLimitService : public std::enable_shared_from_this<ExpandEquipmentLimitService> {
 public:
  void Expand();

  Handler<void(std::shared_ptr<ExpandEquipmentLimitResultPayload>)> OnCompleteHandler;
};

// The two parts of the diamond balance: those that were bought, and those that were given.
class GetMoneyInformationService : public std::enable_shared_from_this<GetMoneyInformationService> {
 public:
  void Get();

  Handler<void(int virtualMoney, int point)> OnCompleteHandler;
};

}  // namespace Vantle
