/*
 * Joins the player's recipes with their master rows, their materials and a preview of the
 * equipment they make. The storing service passes each record to the recipe factory, which borrows
 * the equipment factory for the product and the material factory for the ingredients, then puts
 * the result in the repository. Stats, rarity, attribute and skill are therefore computed in one
 * place, the equipment factory.
 */
#include "domain/equipment/equipment_recipe_information.h"

#include "data/master_repositories.h"
#include "data/wire/user_records.h"

namespace Vantle {

std::shared_ptr<EquipmentRecipeMaterialInformation> EquipmentRecipeMaterialInformationFactory::Create(
    const MasterRecipeMaterialDto& dto) const {
  return Share(EquipmentRecipeMaterialInformation{dto.itemId, dto.amount});
}

SharedList<EquipmentRecipeMaterialInformation> EquipmentRecipeMaterialInformationFactory::CreateList(
    int materialGroupId) const {
  // CreateEach runs this factory's own Create on the rows of the group.
  return CreateEach(*this, MasterRecipeMaterialRepository().Find(materialGroupId));
}

std::shared_ptr<EquipmentRecipeInformation> EquipmentRecipeInformationFactory::Create(const UserRecipeDto& dto) const {
  const auto row = NotNull(MasterRecipeRepository().Find(dto.recipeId), "the master recipe");
  const auto item = NotNull(MasterItemRepository().Find(row->itemId), "the master item of the recipe");
  // The preview exists only to be read from below; it is not stored in the equipment repository.
  const auto product = EquipmentInformationFactory().CreatePreview(row->equipmentId);

  // Two items are involved: ItemId is the recipe's own, EquipmentItemId that of the product.
  auto recipe = Share(EquipmentRecipeInformation{
      .UserReceipeId = dto.id,
      .RecipeId = row->id,
      .ItemId = row->itemId,
      .Name = item->name,
      .Description = item->description,
      .EquipmentId = product->EquipmentId,
      .EquipmentItemId = product->ItemId,
      .Rarity = product->Rarity,
      .Attribute = product->Attribute,
      .ActiveSkill = product->ActiveSkill,
      .Materials = EquipmentRecipeMaterialInformationFactory().CreateList(row->recipeMaterialGroupId),
  });
  // The stats live in the base struct and are not named in the initialiser, so they are copied
  // over separately.
  recipe->CopyStats(*product);
  return recipe;
}

std::shared_ptr<EquipmentRecipeInformation> EquipmentRecipeInformationRepository::Find(int userReceipeId) const {
  // Expects the id of the player's record, not the master RecipeId.
  return FirstWith(&EquipmentRecipeInformation::UserReceipeId, userReceipeId);
}

void SetEquipmentRecipeInformationService::Set(const std::vector<UserRecipeDto>& dtos) const {
  for (const auto& dto : dtos) {
    EquipmentRecipeInformationRepository().Set(EquipmentRecipeInformationFactory().Create(dto));
  }
}

}  // namespace Vantle
