#include "data/master/character_repositories.h"

namespace Vantle {

auto MasterCharacterBookRepository::Find(int id) const -> Row { return FindBy(&Dto::id, id); }

auto MasterCharacterEvolveGroupRepository::Find(int id) const -> Row { return FindBy(&Dto::id, id); }

auto MasterCharacterEvolveGroupRepository::FindByCharacterId(int characterId) const -> Rows {
  return FindListBy(&Dto::characterId, characterId);
}

auto MasterCharacterEvolveGroupRepository::FindByCharacterId(int characterId, int evolveCharacterId) const -> Row {
  return DtoRepositoryBase::Find(
      [=](const Dto& row) { return row.characterId == characterId && row.evolveCharacterId == evolveCharacterId; });
}

auto MasterCharacterEvolveGroupRepository::FindByGroupId(int evolveGroupId) const -> Rows {
  return FindListBy(&Dto::evolveGroupId, evolveGroupId);
}

auto MasterCharacterLevelRepository::Find(int id) const -> Row { return FindBy(&Dto::id, id); }

auto MasterCharacterLevelRepository::Find(int characterLevelGroupId, int levelNumber) const -> Row {
  return DtoRepositoryBase::Find([=](const Dto& row) {
    return row.characterLevelGroupId == characterLevelGroupId && row.levelNumber == levelNumber;
  });
}

auto MasterCharacterLevelRepository::FindMaxLevel(int characterLevelGroupId) const -> Row {
  return DtoRepositoryBase::Find(
      [=](const Dto& row) { return row.characterLevelGroupId == characterLevelGroupId && row.maxLevelFlag; });
}

auto MasterCharacterLimitBreakRepository::Find(int id) const -> Row { return FindBy(&Dto::id, id); }

auto MasterCharacterLimitBreakRepository::Find(int characterLimitBreakGroupId, int limitBreakNumber) const -> Row {
  return DtoRepositoryBase::Find([=](const Dto& row) {
    return row.characterLimitBreakGroupId == characterLimitBreakGroupId && row.limitBreakNumber == limitBreakNumber;
  });
}

auto MasterCharacterMaterialRepository::Find(int id) const -> Row { return FindBy(&Dto::id, id); }

auto MasterCharacterMaterialRepository::FindList(int characterMaterialGroupId) const -> Rows {
  return FindListBy(&Dto::characterMaterialGroupId, characterMaterialGroupId);
}

auto MasterCharacterRepository::Find(int id) const -> Row { return FindBy(&Dto::id, id); }

auto MasterCharacterRepository::FindByItemId(int itemId) const -> Row { return FindBy(&Dto::itemId, itemId); }

auto MasterCharacterRepository::FindByBookNumber(int bookNumber) const -> Rows {
  return FindListBy(&Dto::bookNumber, bookNumber);
}

auto MasterCharacterRepository::FindByAssetbundleId(int assetbundleId) const -> Row {
  return FindBy(&Dto::assetbundleId, assetbundleId);
}

}  // namespace Vantle
