#pragma once

// The gear that the protagonist carries into battle.

#include <string>

#include "domain/shared/record_repository.h"
#include "domain/shared/stat_specification.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

struct UserEquipmentDto;

struct EquipmentInformation : BaseStats {
  int UserEquipmentId = 0;  // 0 for a preview built from master ids.
  int EquipmentId = 0;
  int ItemId = 0;
  std::string Name;
  std::string Description;
  int Level = 0;
  bool MaxLevel = false;
  int LevelGroupId = 0;
  Vantle::Rarity Rarity = Vantle::Rarity::Rarity1;
  Vantle::Attribute Attribute = Vantle::Attribute::None;
  bool IsProtected = false;
  bool IsNew = false;
  int ReinforceCount = 0;  // Level - 1.
  int SalePrice = 0;
  std::shared_ptr<PlayerActiveSkillInformation> ActiveSkill;       // May be null.
  std::shared_ptr<EquipmentPassiveSkillInformation> PassiveSkill;  // May be null.
  int CutinAssetBundleId = 0;
  int IconAssetBundleId = 0;
  VANTLE_FIELDS(UserEquipmentId, EquipmentId, ItemId, Name, Description, Level, MaxLevel, LevelGroupId, Rarity,
                Attribute, Hitpoint, AttackPower, Defence, RecoveryPower, EvasionRate, CriticalRate, IsProtected, IsNew,
                ReinforceCount, SalePrice, ActiveSkill, PassiveSkill, CutinAssetBundleId, IconAssetBundleId)

  void SetProtect(bool value) { IsProtected = value; }
  bool IsMaxLevel() const { return MaxLevel; }
};

// Throws when the equipment, its item or its level has no master row.
class EquipmentInformationFactory {
 public:
  std::shared_ptr<EquipmentInformation> Create(const UserEquipmentDto& dto) const;
  std::shared_ptr<EquipmentInformation> Create(int equipmentId, int levelNumber, int passiveSkillId,
                                               int userEquipmentId, bool isProtected, bool isNew) const;
  // What a recipe makes: the equipment at level 1, not owned and without a passive skill.
  std::shared_ptr<EquipmentInformation> CreatePreview(int equipmentId) const {
    return Create(equipmentId, 1, 0, 0, false, false);
  }
};

class EquipmentInformationRepository : public SortedListRepository<EquipmentInformation> {
 public:
  std::shared_ptr<EquipmentInformation> Find(int userEquipmentId) const;
};

// The subject of the equipment detail screen.
class EquipmentDetailRepository {
 public:
  static std::shared_ptr<EquipmentInformation> Equipment();
  void Set(std::shared_ptr<EquipmentInformation> equipment) const;
};

// Stores equipment that the server has granted.
class SetEquipmentInformationService {
 public:
  void Set(const std::vector<UserEquipmentDto>& dtos) const;
};

// There is no rule yet for recommending one piece of equipment, so this answers null for any list.
class RecommendedEquipmentGetService {
 public:
  std::shared_ptr<EquipmentInformation> Execute(const SharedList<EquipmentInformation>& /*equipments*/) const {
    return nullptr;
  }
};

}  // namespace Vantle
