/*
 * Converts the drop rows of an enemy into typed drops, one for each row and in the same order. The
 * category id alone decides the type, while the ids and amount are copied unchanged.
 */
#include "battle/rules/characters/drop_item_data.h"

#include "data/wire/reply_records.h"
#include "domain/item/item_information.h"

namespace Vantle {

DropItemBase::DropItemBase(const InGameAreaWaveEnemyItemDto& row)
    : ItemId(row.itemId), ItemCategoryId(row.itemCategoryId), Amount(row.amount) {}

DropItemData DropItemFactory::Create(const InGameAreaWaveEnemyItemDto& row) const {
  switch (static_cast<ItemCategory>(row.itemCategoryId)) {
    case ItemCategory::Money: return {DropItemData::DropItemType::Money, row};
    case ItemCategory::Character: return {DropItemData::DropItemType::Character, row};
    // Any other category id, even one the enum does not name, becomes an ordinary item.
    default: return {DropItemData::DropItemType::Item, row};
  }
}

std::vector<DropItemData> DropItemFactory::CreateList(const std::vector<InGameAreaWaveEnemyItemDto>& rows) const {
  std::vector<DropItemData> drops;
  drops.reserve(rows.size());
  for (const auto& row : rows) drops.push_back(Create(row));
  return drops;
}

}  // namespace Vantle
