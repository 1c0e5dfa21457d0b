/*
 * Filters and orders the equipment and recipe lists, and saves and restores the player's choice. A
 * sort takes all the records from the repository, filters them into a separate list, orders that
 * list and stores it as the repository's sort list, which the screens' payloads can then read. The
 * saved variants load the setting first and follow the same path. Equipment and recipes share the
 * value lookup and the setting store, but each has its own preference key.
 */
#include "domain/equipment/equipment_sorting.h"

#include "core/catalogues/all_attribute.h"
#include "core/storage/player_prefs_utils.h"
#include "domain/shared/catalogues.h"

namespace Vantle {

namespace {

// Relies on the sort keys being numbered without gaps from Rarity to GetDate. None lies below the
// range, and a key added after GetDate is ignored until this bound moves.
bool IsKnownKey(EquipmentSortingType key) {
  return key >= EquipmentSortingType::Rarity && key <= EquipmentSortingType::GetDate;
}

// The keys that equipment and recipes have in common. The server hands out ids in order of acquisition.
template <class Record>
double SharedSortValue(const Record& record, EquipmentSortingType key, int ownedId) {
  // Values are returned as double so that whole-number stats and fractional rates fit one type.
  // Level must not get here, since it would fall through to the stat lookup; both callers deal
  // with it beforehand.
  switch (key) {
    case EquipmentSortingType::Rarity: return LowerFirst(record.Rarity);
    case EquipmentSortingType::Attribute: return LowerFirst(record.Attribute);
    case EquipmentSortingType::GetDate: return ownedId;
    default: return StatNamedBy(key, record);
  }
}

}  // namespace

SharedList<EquipmentInformation>& SortingEquipmentInformationService::Sorting(SharedList<EquipmentInformation>& list,
                                                                              SortingOrderType order,
                                                                              EquipmentSortingType key) const {
  if (!IsKnownOrder(order) || !IsKnownKey(key)) return list;
  // When sorting by attribute, rarity breaks ties in ascending order whichever direction was
  // chosen; for other keys it follows the chosen direction.
  const SortingOrderType rarityOrder = key == EquipmentSortingType::Attribute ? SortingOrderType::Ascending : order;
  SortByRank(list, [&](const EquipmentInformation& equipment) {
    const double value = key == EquipmentSortingType::Level
                             ? equipment.Level
                             : SharedSortValue(equipment, key, equipment.UserEquipmentId);
    // Later entries count only when the earlier ones tie. Sorting by Level, descending, two level
    // 10 pieces of rarity 3 and 4 tie on the first entry, and the one of rarity 4 comes first. The
    // owned id at the end separates otherwise equal pieces.
    return std::array{InOrder(order, value), InOrder(rarityOrder, equipment.Rarity), HigherFirst(equipment.Attribute),
                      LowerFirst(equipment.ReinforceCount), LowerFirst(equipment.UserEquipmentId)};
  });
  return list;
}

SharedList<EquipmentRecipeInformation>& SortingEquipmentRecipeInformationService::Sorting(
    SharedList<EquipmentRecipeInformation>& list, SortingOrderType order, EquipmentSortingType key) const {
  // Recipes have no Level field, so that key leaves the list as it is.
  if (!IsKnownOrder(order) || !IsKnownKey(key) || key == EquipmentSortingType::Level) return list;
  SortByRank(list, [&](const EquipmentRecipeInformation& recipe) {
    // A single value ranks recipes; there are no tie-breakers as there are for equipment.
    return InOrder(order, SharedSortValue(recipe, key, recipe.UserReceipeId));
  });
  return list;
}

void EquipmentSortSettingStore::Save(SortingOrderType order, EquipmentSortingType key,
                                     const std::vector<Attribute>& attributes, const std::vector<Rarity>& rarity,
                                     int index) const {
  PlayerPrefsUtils::SetObject(preferenceKey, EquipmentSortSetting{order, key, attributes, rarity, index});
}

EquipmentSortSetting EquipmentSortSettingStore::Load() const {
  // The fallback sets only the two filters; order, key and index keep the defaults of the struct.
  return PlayerPrefsUtils::GetObject<EquipmentSortSetting>(preferenceKey)
      .value_or(EquipmentSortSetting{.attributes = AllAttribute::Get(), .rarity = AllRarity::Get()});
}

void SortingEquipmentListService::Sort(SortingOrderType order, EquipmentSortingType key,
                                       const std::vector<Attribute>& attributes,
                                       const std::vector<Rarity>& rarity) const {
  const EquipmentInformationRepository repository;
  auto shown = FilterEquipmentInformationService().Filter(repository.GetAll(), attributes, rarity);
  // Filtering has already taken effect here, so an unknown order or key still stores the filtered
  // list, only unsorted.
  repository.SetSortList(SortingEquipmentInformationService().Sorting(shown, order, key));
}

void SortingEquipmentListService::SortAsSaved() const {
  const EquipmentSortSetting setting = SaveSortingEquipmentListService().Load();
  // The saved index is not needed for sorting, so it is not passed on.
  Sort(setting.sortingOrderType, setting.sortingType, setting.attributes, setting.rarity);
}

void SortingEquipmentRecipeListService::Sort(SortingOrderType order, EquipmentSortingType key,
                                             const std::vector<Attribute>& attributes,
                                             const std::vector<Rarity>& rarity) const {
  const EquipmentRecipeInformationRepository repository;
  auto shown = FilterEquipmentRecipeInformationService().Filter(repository.GetAll(), attributes, rarity);
  // With the Level key the recipes are filtered but not reordered.
  repository.SetSortList(SortingEquipmentRecipeInformationService().Sorting(shown, order, key));
}

void SortingEquipmentRecipeListService::SortAsSaved() const {
  const EquipmentSortSetting setting = SaveSortingEquipmentRecipeListService().Load();
  Sort(setting.sortingOrderType, setting.sortingType, setting.attributes, setting.rarity);
}

}  // namespace Vantle
