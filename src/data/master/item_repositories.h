// The master tables of items, equipment and shops.
#pragma once

#include "data/dto_repository_base.h"
#include "data/wire/master/item_records.h"

namespace Vantle {

class MasterEquipmentLevelRepository
    : public DtoRepositoryBase<MasterEquipmentLevelRepository, MasterEquipmentLevelDto> {
 public:
  Row Find(int id) const;
  // Use this overload when a particular level is wanted, since it matches the number as well as
  // the group.
  Row Find(int equipmentLevelGroupId, int levelNumber) const;
  Row FindByLevelGroupId(int equipmentLevelGroupId) const;
};

class MasterEquipmentLevelupMaterialRepository
    : public DtoRepositoryBase<MasterEquipmentLevelupMaterialRepository, MasterEquipmentLevelupMaterialDto> {
 public:
  Row Find(int id) const;
  // The argument is compared with equipmentMaterialGroupId and not with the row's own id, so
  // passing a row id would select unrelated materials or none.
  Rows FindByGroupId(int equipmentMaterialGroupId) const;
};

class MasterEquipmentPassiveSkillRepository
    : public DtoRepositoryBase<MasterEquipmentPassiveSkillRepository, MasterEquipmentPassiveSkillDto> {
 public:
  Row Find(int id) const;
};

class MasterEquipmentRepository : public DtoRepositoryBase<MasterEquipmentRepository, MasterEquipmentDto> {
 public:
  Row Find(int id) const;
  // Goes from an item to its equipment row; itemId is a column separate from the equipment id that
  // Find takes.
  Row FindByItemId(int itemId) const;
};

class MasterItemRepository : public DtoRepositoryBase<MasterItemRepository, MasterItemDto> {
 public:
  Row Find(int id) const;
  // Despite the parameter name, id is the asset bundle's id and is matched against assetbundleId,
  // not against the item's own id.
  Row FindByAssetBundleId(int id) const;
  Row FindByCategoryId(int itemCategoryId) const;
  Rows FindListByCategoryId(int itemCategoryId) const;
};

class MasterPaymentRepository : public DtoRepositoryBase<MasterPaymentRepository, MasterPaymentDto> {
 public:
  Row Find(int id) const;
  // The three lists cannot overlap, because a row has one paymentTypeId and each method looks for
  // a different value.
  Rows FindConsumable() const;
  Rows FindNonConsumable() const;
  Rows FindSubscription() const;
};

class MasterRecipeMaterialRepository
    : public DtoRepositoryBase<MasterRecipeMaterialRepository, MasterRecipeMaterialDto> {
 public:
  // There is no lookup by row id in this class, so the int given here has to be a
  // recipeMaterialGroupId.
  Rows Find(int recipeMaterialGroupId) const;
};

class MasterRecipeRepository : public DtoRepositoryBase<MasterRecipeRepository, MasterRecipeDto> {
 public:
  Row Find(int id) const;
};

class MasterShopRepository : public DtoRepositoryBase<MasterShopRepository, MasterShopDto> {
 public:
  Row Find(int id) const;
};

}  // namespace Vantle
