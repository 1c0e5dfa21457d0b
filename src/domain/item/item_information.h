#pragma once

// The player's stackable possessions. The three currencies have item ids too, but their amounts are the Player's.

#include <optional>
#include <string>

#include "domain/shared/record_repository.h"

namespace Vantle {

struct UserItemDto;

enum class ItemCategory : int {
  None = 0,
  ChargePoint = 1,
  Money = 2,
  GachaPoint = 3,
  Character = 8,
  EquipmentMaterial = 10,
  CharacteristicReinforcement = 12,
  CharacteristicLimitUp = 13,
  ActionPointRecover = 14,
  Sale = 15,
  EquipmentReinforceMateria = 16,
  OccupationLimitUp = 17,
};

// Presents and rewards carry the category as a plain number.
constexpr bool IsCharacterCategory(int itemCategoryId) {
  return itemCategoryId == static_cast<int>(ItemCategory::Character);
}

// The tabs of the item box.
enum class ItemType : int {
  None = 0,
  Expendables = 1,
  EquipmentMaterial = 2,
  CharacteristicReinforcement = 3,
  MemberMaterial = 4,
  Omit = 999,
};

struct ItemInformation {
  int UserItemId = 0;
  int ItemId = 0;
  ItemCategory Category = ItemCategory::None;
  ItemType Type = ItemType::None;
  int Count = 0;
  std::string Name;
  std::string Description;
  int SalePrice = 0;  // Of one.
  int Value = 0;      // For a recovery item, the action points that one restores.

  void SubtractCount(int value) {
    StoreChanges::Note();
    Count -= value;
  }
};

class ItemInformationFactory {
 public:
  // Null, and an error in the log, without the record or its master row.
  std::shared_ptr<ItemInformation> Create(const UserItemDto& userItemDto) const;
  std::shared_ptr<ItemInformation> Create(const std::optional<UserItemDto>& userItemDto) const;
};

class ItemInformationRepository : public ListRepository<ItemInformation> {
 public:
  // Adds to the stack of the same item id when there is one. Ignores the null of an item that could not be built.
  void Set(std::shared_ptr<ItemInformation> item) const;

  std::shared_ptr<ItemInformation> Find(int userItemId) const;
  std::shared_ptr<ItemInformation> FindByItemId(int itemId) const;
  SharedList<ItemInformation> FindByCategory(ItemCategory category) const;
  SharedList<ItemInformation> FindByType(ItemType type) const;
  // 0 for an item that is not held.
  int CountOf(int itemId) const;
};

class GetItemCountService {
 public:
  // Knows the currencies as well.
  int Get(int itemId) const;
};

// Merges the item records of a reply into the store.
class SetItemInformationService {
 public:
  // For replies that carry the new totals.
  void Set(const std::vector<UserItemDto>& dtos) const;
  // For replies that carry the amounts received.
  void Add(const std::vector<UserItemDto>& dtos) const;
};

}  // namespace Vantle
