/*
 * Builds a shop offer from its master row, with the count from amount and the price from
 * chargeMoney.
 */
#include "domain/shop/sale_item.h"

#include "base/require.h"
#include "data/master_repositories.h"
#include "domain/shared/shared_list.h"

namespace Vantle {

std::shared_ptr<SaleItemInformation> SaleItemInformationFactory::Create(int id) const {
  const auto row = NotNull(MasterShopRepository().Find(id), "the master shop row");
  return Share(SaleItemInformation{id, row->amount, row->chargeMoney});
}

}  // namespace Vantle
