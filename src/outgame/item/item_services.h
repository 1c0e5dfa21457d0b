// Listing, selling and using items.
#pragma once

#include "base/handler.h"
#include "domain/item/item_information.h"
#include "domain/item/item_payloads.h"

namespace Vantle {

// Lists the stored items of one type, fixed at compile time. Get sends no request: it reads the
// local repository and returns the result at once.
template <ItemType Type>
class GetItemListService {
 public:
  std::shared_ptr<ItemListPayload> Get() const {
    return Share(ItemListPayload{ItemInformationRepository().FindByType(Type)});
  }
};

using GetExpendablesListService = GetItemListService<ItemType::Expendables>;
using GetEquipmentMaterialListService = GetItemListService<ItemType::EquipmentMaterial>;
using GetCharacteristicReinforcementListService = GetItemListService<ItemType::CharacteristicReinforcement>;
using GetMemberMaterialListService = GetItemListService<ItemType::MemberMaterial>;

// Has to be owned by a std::shared_ptr, as with std::make_shared, for shared_from_this to work.
class SellItemService : public std::enable_shared_from_this<SellItemService> {
 public:
  void Sell(int userItemId, int count);

  // Set it before Sell. It runs after the store and the player's money have changed.
  Handler<void(std::shared_ptr<SellItemResultPayload>)> OnCompleteHandler;
};

class UseActionPointRecoveryItemService : public std::enable_shared_from_this<UseActionPointRecoveryItemService> {
 public:
  // The count is not checked here; callers pass one within the holding.
  void Use(int userItemId, int count);

  Handler<void(std::shared_ptr<UseActionPointRecoverItemResultPayload>)> OnCompleteHandler;
};

}  // namespace Vantle
