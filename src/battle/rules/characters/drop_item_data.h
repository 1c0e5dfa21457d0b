// What a defeated enemy leaves behind.
#pragma once

#include <vector>

#include "base/fields.h"

namespace Vantle {

// Describes a drop as the row's id, category and amount plus a type that the factory derives from
// the category. The base copies the row, the derived struct adds the type, and its field list
// names all four values.
struct InGameAreaWaveEnemyItemDto;

struct DropItemBase {
  DropItemBase() = default;
  explicit DropItemBase(const InGameAreaWaveEnemyItemDto& row);

  int ItemId = 0;
  int ItemCategoryId = 0;
  int Amount = 0;
};

struct DropItemData : DropItemBase {
  enum class DropItemType : int { None = 0, Item = 1, Character = 2, Money = 3 };

  DropItemData() = default;
  DropItemData(DropItemType type, const InGameAreaWaveEnemyItemDto& row) : DropItemBase(row), Type(type) {}

  // Stays None only in a default-built drop; the factory always sets another value.
  DropItemType Type = DropItemType::None;
  VANTLE_FIELDS(Type, ItemId, ItemCategoryId, Amount)
};

class DropItemFactory {
 public:
  DropItemData Create(const InGameAreaWaveEnemyItemDto& row) const;
  std::vector<DropItemData> CreateList(const std::vector<InGameAreaWaveEnemyItemDto>& rows) const;
};

}  // namespace Vantle
