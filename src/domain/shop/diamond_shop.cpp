/*
 * Turns a payment master row into a shop entry and works out whether the player may still buy it.
 */
#include "domain/shop/diamond_shop.h"

#include "core/constants/game_constant.h"
#include "data/user_repositories.h"
#include "data/wire/master_records.h"

namespace Vantle {

std::shared_ptr<DiamondShopSaleItem> DiamondShopSaleItemFactory::Create(const MasterPaymentDto& row) const {
  const bool limited = row.paymentDisplayTypeId == GameConstant::PAYMENT_DISPLAY_TYPE_ID_MAX_LIMIT;
  // Without a limit this stays null, which leaves the pack purchasable. With a row value of 3, two
  // bought still allow another.
  const auto bought = limited ? UserPaymentDtoRepository().Find(row.id) : nullptr;
  return Share(DiamondShopSaleItem{
      .Id = row.id,
      .ItemId = row.itemId,
      .ProductId = row.productId,
      .Price = row.price,
      .Description = row.description,
      .AdditionalDescription = row.additionalDescription,
      .IsExistLimit = limited,
      .IsPurchasePossible = !bought || bought->amount < row.value,
  });
}

}  // namespace Vantle
