#pragma once

// The packs of diamonds on offer.

#include <string>

#include "domain/shared/shared_list.h"

namespace Vantle {

struct MasterPaymentDto;

struct DiamondShopSaleItem {
  int Id = 0;
  int ItemId = 0;
  std::string ProductId;
  int Price = 0;
  std::string Description;
  std::string AdditionalDescription;
  bool IsExistLimit = false;  // A player may buy it only so many times.
  bool IsPurchasePossible = false;
};

class DiamondShopSaleItemFactory {
 public:
  std::shared_ptr<DiamondShopSaleItem> Create(const MasterPaymentDto& row) const;
};

struct DiamondShopListPayload {
  SharedList<DiamondShopSaleItem> SaleItems;
};

}  // namespace Vantle
