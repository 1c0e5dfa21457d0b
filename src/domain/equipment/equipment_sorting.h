#pragma once

// How the equipment list and the recipe list are filtered and ordered, and the choice that the player has saved.

#include "domain/equipment/equipment_recipe_information.h"
#include "domain/shared/list_order.h"

namespace Vantle {

enum class EquipmentSortingType : int {
  None = 0,
  Rarity = 1,
  Attribute = 2,
  Level = 3,  // Does not sort recipes.
  Hitpoint = 4,
  AttackPower = 5,
  RecoveryPower = 6,
  Defence = 7,
  EvasionRate = 8,
  CriticalRate = 9,
  GetDate = 10,
};

template <class Record>
class FilterByAttributeAndRarityService {
 public:
  // An empty choice lets everything through.
  SharedList<Record> Filter(const SharedList<Record>& list, const std::vector<Attribute>& attributes,
                            const std::vector<Rarity>& rarity) const {
    return RecordsWhere(list, [&](const Record& record) {
      return PassesFilter(attributes, record.Attribute) && PassesFilter(rarity, record.Rarity);
    });
  }
};

using FilterEquipmentInformationService = FilterByAttributeAndRarityService<EquipmentInformation>;
using FilterEquipmentRecipeInformationService = FilterByAttributeAndRarityService<EquipmentRecipeInformation>;

// Both sort in place, and leave the list alone for an order or a key that they do not know.
class SortingEquipmentInformationService {
 public:
  SharedList<EquipmentInformation>& Sorting(SharedList<EquipmentInformation>& list, SortingOrderType order,
                                            EquipmentSortingType key) const;
};

class SortingEquipmentRecipeInformationService {
 public:
  SharedList<EquipmentRecipeInformation>& Sorting(SharedList<EquipmentRecipeInformation>& list, SortingOrderType order,
                                                  EquipmentSortingType key) const;
};

// The choice made on the sort screen, as it is kept in the preferences for either list.
struct EquipmentSortSetting {
  SortingOrderType sortingOrderType = SortingOrderType::Descending;
  EquipmentSortingType sortingType = EquipmentSortingType::Rarity;
  std::vector<Attribute> attributes;
  std::vector<Rarity> rarity;
  int index = 0;  // Of the key's button on the sort screen.
  VANTLE_FIELDS(sortingOrderType, sortingType, attributes, rarity, index)
};

class EquipmentSortSettingStore {
 public:
  explicit EquipmentSortSettingStore(const char* key) : preferenceKey(key) {}

  void Save(SortingOrderType order, EquipmentSortingType key, const std::vector<Attribute>& attributes,
            const std::vector<Rarity>& rarity, int index) const;
  // Until something is saved: rarest first, with every attribute and rarity chosen.
  EquipmentSortSetting Load() const;

 private:
  const char* preferenceKey;
};

struct SaveSortingEquipmentListService : EquipmentSortSettingStore {
  SaveSortingEquipmentListService() : EquipmentSortSettingStore("SortEquipmentList") {}
};

struct SaveSortingEquipmentRecipeListService : EquipmentSortSettingStore {
  SaveSortingEquipmentRecipeListService() : EquipmentSortSettingStore("SortEquipmentRecipeList") {}
};

// Both rebuild their store's sort list from everything that it holds.
class SortingEquipmentListService {
 public:
  void Sort(SortingOrderType order, EquipmentSortingType key, const std::vector<Attribute>& attributes,
            const std::vector<Rarity>& rarity) const;
  void SortAsSaved() const;
};

class SortingEquipmentRecipeListService {
 public:
  void Sort(SortingOrderType order, EquipmentSortingType key, const std::vector<Attribute>& attributes,
            const std::vector<Rarity>& rarity) const;
  void SortAsSaved() const;
};

}  // namespace Vantle
