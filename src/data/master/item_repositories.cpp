/*
 * Finds item, equipment, recipe and shop rows by matching columns for equality through the
 * inherited helpers. Payment searches differ in that callers pass no value: the method chosen
 * decides which payment type constant is compared. Elsewhere the caller's id goes straight to the
 * named column, and the return type tells whether one row or a list is wanted.
 */
#include "data/master/item_repositories.h"

namespace Vantle {
namespace {

// These three values are compared with paymentTypeId in the table, so they have to change together
// with the data; a payment of another type appears in none of the three lists.
constexpr int ConsumablePaymentType = 1;
constexpr int NonConsumablePaymentType = 2;
constexpr int SubscriptionPaymentType = 3;

}  // namespace

auto MasterEquipmentLevelRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterEquipmentLevelRepository::Find(int equipmentLevelGroupId, int levelNumber) const -> Row {
  return FindBy<&Dto::equipmentLevelGroupId, &Dto::levelNumber>(equipmentLevelGroupId, levelNumber);
}

// Matches on the group alone. If a group has several levels, the choice among them is left to
// FindBy, because levelNumber takes no part.
auto MasterEquipmentLevelRepository::FindByLevelGroupId(int equipmentLevelGroupId) const -> Row {
  return FindBy<&Dto::equipmentLevelGroupId>(equipmentLevelGroupId);
}

auto MasterEquipmentLevelupMaterialRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterEquipmentLevelupMaterialRepository::FindByGroupId(int equipmentMaterialGroupId) const -> Rows {
  return FindListBy<&Dto::equipmentMaterialGroupId>(equipmentMaterialGroupId);
}

auto MasterEquipmentPassiveSkillRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterEquipmentRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterEquipmentRepository::FindByItemId(int itemId) const -> Row { return FindBy<&Dto::itemId>(itemId); }

auto MasterItemRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterItemRepository::FindByAssetBundleId(int id) const -> Row { return FindBy<&Dto::assetbundleId>(id); }

// Gives a single row of the category; FindListByCategoryId runs the same match for callers that
// need the whole list.
auto MasterItemRepository::FindByCategoryId(int itemCategoryId) const -> Row {
  return FindBy<&Dto::itemCategoryId>(itemCategoryId);
}

auto MasterItemRepository::FindListByCategoryId(int itemCategoryId) const -> Rows {
  return FindListBy<&Dto::itemCategoryId>(itemCategoryId);
}

auto MasterPaymentRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterPaymentRepository::FindConsumable() const -> Rows {
  return FindListBy<&Dto::paymentTypeId>(ConsumablePaymentType);
}

auto MasterPaymentRepository::FindNonConsumable() const -> Rows {
  return FindListBy<&Dto::paymentTypeId>(NonConsumablePaymentType);
}

auto MasterPaymentRepository::FindSubscription() const -> Rows {
  return FindListBy<&Dto::paymentTypeId>(SubscriptionPaymentType);
}

// Unlike the other Find methods here, this one matches a group column and returns a list, as a
// recipe can need several materials.
auto MasterRecipeMaterialRepository::Find(int recipeMaterialGroupId) const -> Rows {
  return FindListBy<&Dto::recipeMaterialGroupId>(recipeMaterialGroupId);
}

auto MasterRecipeRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterShopRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

}  // namespace Vantle
