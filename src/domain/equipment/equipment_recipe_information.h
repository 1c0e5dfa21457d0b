#pragma once

// The blueprints from which equipment is created. Creating does not use a recipe up.

#include "domain/equipment/equipment_information.h"

namespace Vantle {

struct MasterRecipeMaterialDto;
struct UserRecipeDto;

struct EquipmentRecipeMaterialInformation {
  int ItemId = 0;
  int Count = 0;
};

// The stats and the skill are those of the equipment at level 1.
struct EquipmentRecipeInformation : BaseStats {
  int UserReceipeId = 0;
  int RecipeId = 0;
  int ItemId = 0;  // The recipe's own item, which also gives the name and the description.
  std::string Name;
  std::string Description;
  int EquipmentId = 0;
  int EquipmentItemId = 0;
  Vantle::Rarity Rarity = Vantle::Rarity::Rarity1;
  Vantle::Attribute Attribute = Vantle::Attribute::None;
  std::shared_ptr<PlayerActiveSkillInformation> ActiveSkill;  // May be null.
  SharedList<EquipmentRecipeMaterialInformation> Materials;
};

class EquipmentRecipeMaterialInformationFactory {
 public:
  std::shared_ptr<EquipmentRecipeMaterialInformation> Create(const MasterRecipeMaterialDto& dto) const;
  SharedList<EquipmentRecipeMaterialInformation> CreateList(int materialGroupId) const;
};

class EquipmentRecipeInformationFactory {
 public:
  // Throws when the recipe, its equipment or the item of either has no master row.
  std::shared_ptr<EquipmentRecipeInformation> Create(const UserRecipeDto& dto) const;
};

class EquipmentRecipeInformationRepository : public SortedListRepository<EquipmentRecipeInformation> {
 public:
  std::shared_ptr<EquipmentRecipeInformation> Find(int userReceipeId) const;
};

// Stores recipes that the server has granted.
class SetEquipmentRecipeInformationService {
 public:
  void Set(const std::vector<UserRecipeDto>& dtos) const;
};

}  // namespace Vantle
