/*
 * Builds equipment records from the server's user data joined with master tables, and keeps them
 * for other code to look up. Each granted record passes from the storing service through the
 * factory, which finds the master rows, fills one object, scales its stats and hands it to the
 * repository. Repositories are made as temporaries at the point of use, so what they hold must
 * outlive the instance. The piece on the detail screen is kept apart from that list, in one static
 * slot.
 */
#include "domain/equipment/equipment_information.h"

#include "data/master_repositories.h"
#include "data/wire/user_records.h"
#include "domain/skill/skill_factories.h"

namespace Vantle {

namespace {

StaticStore<std::shared_ptr<EquipmentInformation>> detailEquipment;

}  // namespace

std::shared_ptr<EquipmentInformation> EquipmentInformationFactory::Create(const UserEquipmentDto& dto) const {
  // Only a favoriteFlag of exactly 1 protects the piece; other values leave it unprotected.
  return Create(dto.equipmentId, dto.equipmentLevelNumber, dto.equipmentPassiveSkillId, dto.id, dto.favoriteFlag == 1,
                dto.isNewEquipment);
}

std::shared_ptr<EquipmentInformation> EquipmentInformationFactory::Create(int equipmentId, int levelNumber,
                                                                          int passiveSkillId, int userEquipmentId,
                                                                          bool isProtected, bool isNew) const {
  // The order matters: the equipment row supplies the item id and the level group that the next
  // two lookups need.
  const auto row = NotNull(MasterEquipmentRepository().Find(equipmentId), "the master equipment");
  const auto item = NotNull(MasterItemRepository().Find(row->itemId), "the master item of the equipment");
  const auto level = NotNull(MasterEquipmentLevelRepository().Find(row->equipmentLevelGroupId, levelNumber),
                             "the master equipment level");

  // ReinforceCount counts steps above level 1, so level 5 gives 4 and a preview gives 0. The
  // active skill's level comes from the level row, not from levelNumber itself.
  auto equipment = Share(EquipmentInformation{
      .UserEquipmentId = userEquipmentId,
      .EquipmentId = equipmentId,
      .ItemId = item->id,
      .Name = item->name,
      .Description = item->description,
      .Level = levelNumber,
      .MaxLevel = level->maxLevelFlag,
      .LevelGroupId = row->equipmentLevelGroupId,
      .Rarity = static_cast<Rarity>(row->rarityId),
      .Attribute = static_cast<Attribute>(row->attributeId),
      .IsProtected = isProtected,
      .IsNew = isNew,
      .ReinforceCount = levelNumber - 1,
      .SalePrice = StatSpecification::Calculate(row->givingSaleGameMoney, level->givingSaleGameMoneyCorrection),
      .ActiveSkill = PlayerActiveSkillInformationFactory().Create(row->skillId, level->skillLevelNumber),
      .PassiveSkill = EquipmentPassiveSkillInformationFactory().Create(passiveSkillId),
      .CutinAssetBundleId = row->assetbundleId,
      .IconAssetBundleId = item->assetbundleId,
  });
  // The initialiser above leaves the inherited stats at their defaults, so this must run before
  // the piece is handed out.
  equipment->ScaleStats(*row, *level);
  return equipment;
}

std::shared_ptr<EquipmentInformation> EquipmentInformationRepository::Find(int userEquipmentId) const {
  // Searches by the owned id, because two copies of the same equipment share one EquipmentId.
  return FirstWith(&EquipmentInformation::UserEquipmentId, userEquipmentId);
}

std::shared_ptr<EquipmentInformation> EquipmentDetailRepository::Equipment() { return *detailEquipment; }

void EquipmentDetailRepository::Set(std::shared_ptr<EquipmentInformation> equipment) const {
  *detailEquipment = std::move(equipment);
}

void SetEquipmentInformationService::Set(const std::vector<UserEquipmentDto>& dtos) const {
  for (const auto& dto : dtos) EquipmentInformationRepository().Set(EquipmentInformationFactory().Create(dto));
}

}  // namespace Vantle
