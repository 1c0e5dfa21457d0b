/*
 * Builds item stacks from the player's records and the item master, keeps them in a shared list,
 * and answers how many of an item the player holds. Records of a reply pass through one merge
 * step, which updates a known stack in place or has the factory build a new one for the
 * repository. Counts of the three currencies are read from the logged-in player instead of the
 * list.
 */
#include "domain/item/item_information.h"

#include "base/log.h"
#include "core/constants/game_constant.h"
#include "data/master_repositories.h"
#include "data/wire/user_records.h"
#include "domain/player/player.h"

namespace Vantle {

namespace {

enum class ItemAmount { IsTotal, IsReceived };

// Matches on the id of the player's record, not on the item id. With 5 held and a record of 3,
// IsTotal leaves 3 and IsReceived leaves 8.
void MergeItems(const std::vector<UserItemDto>& dtos, ItemAmount amount) {
  const ItemInformationRepository items;
  for (const auto& dto : dtos) {
    if (const auto held = items.Find(dto.id)) {
      held->Count = amount == ItemAmount::IsTotal ? dto.amount : held->Count + dto.amount;
    } else {
      // The factory gives null for an item without a master row, and Set ignores it, so the
      // remaining records are still merged.
      items.Set(ItemInformationFactory().Create(dto));
    }
  }
}

}  // namespace

// The two ids differ: itemId selects the master row, while id names the player's own record and is
// what later replies are matched by.
std::shared_ptr<ItemInformation> ItemInformationFactory::Create(const UserItemDto& userItemDto) const {
  const auto row = MasterItemRepository().Find(userItemDto.itemId);
  if (!row) {
    Log::Error("masterItemDto is null. itemId={0}", userItemDto.itemId);
    return nullptr;
  }
  return Share(ItemInformation{
      .UserItemId = userItemDto.id,
      .ItemId = userItemDto.itemId,
      .Category = static_cast<ItemCategory>(row->itemCategoryId),
      .Type = static_cast<ItemType>(row->itemTypeId),
      .Count = userItemDto.amount,
      .Name = row->name,
      .Description = row->description,
      .SalePrice = row->saleGameMoney,
      .Value = row->value,
  });
}

std::shared_ptr<ItemInformation> ItemInformationFactory::Create(const std::optional<UserItemDto>& userItemDto) const {
  if (userItemDto) return Create(*userItemDto);
  Log::Error("userItemDto is null.");
  return nullptr;
}

void ItemInformationRepository::Set(std::shared_ptr<ItemInformation> item) const {
  if (!item) return;
  // The existing stack keeps its own UserItemId and the incoming record is dropped, so the list
  // does not gain a second stack of the same item.
  if (const auto stack = FindByItemId(item->ItemId)) {
    stack->Count += item->Count;
  } else {
    // The base class must be named here; a plain Set would call this method again without end.
    ListRepository::Set(std::move(item));
  }
}

std::shared_ptr<ItemInformation> ItemInformationRepository::Find(int userItemId) const {
  return FirstWith(&ItemInformation::UserItemId, userItemId);
}

std::shared_ptr<ItemInformation> ItemInformationRepository::FindByItemId(int itemId) const {
  return FirstWith(&ItemInformation::ItemId, itemId);
}

SharedList<ItemInformation> ItemInformationRepository::FindByCategory(ItemCategory category) const {
  return AllWith(&ItemInformation::Category, category);
}

SharedList<ItemInformation> ItemInformationRepository::FindByType(ItemType type) const {
  return AllWith(&ItemInformation::Type, type);
}

int ItemInformationRepository::CountOf(int itemId) const {
  const auto stack = FindByItemId(itemId);
  return stack ? stack->Count : 0;
}

// Ask here, not CountOf, when the id may be a currency.
int GetItemCountService::Get(int itemId) const {
  switch (itemId) {
    case GameConstant::ITEM_ID_CHARGE_MONEY: return PlayerRepository::LoggedInPlayer().ChargePoint;
    case GameConstant::ITEM_ID_GAME_MONEY: return PlayerRepository::LoggedInPlayer().Money;
    case GameConstant::ITEM_ID_GACHA_POINT: return PlayerRepository::LoggedInPlayer().GachaPoint;
    default: return ItemInformationRepository().CountOf(itemId);
  }
}

void SetItemInformationService::Set(const std::vector<UserItemDto>& dtos) const {
  MergeItems(dtos, ItemAmount::IsTotal);
}

void SetItemInformationService::Add(const std::vector<UserItemDto>& dtos) const {
  MergeItems(dtos, ItemAmount::IsReceived);
}

}  // namespace Vantle
