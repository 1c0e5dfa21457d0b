/*
 * Looks up character rows by naming one or two columns of the row type as template arguments to
 * search helpers inherited from the repository base, which are given the wanted values in the same
 * order. Methods returning Row ask FindBy for a single record, and those returning Rows ask
 * FindListBy for a list. None of them calls another or keeps anything between calls.
 */
#include "data/master/character_repositories.h"

namespace Vantle {

// The trailing return type lets Row be looked up inside the class, since the name comes from the
// base and is not visible before the qualified method name.
auto MasterCharacterBookRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterCharacterEvolveGroupRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterCharacterEvolveGroupRepository::FindByCharacterId(int characterId) const -> Rows {
  return FindListBy<&Dto::characterId>(characterId);
}

// Both columns have to match: with 10 and 12, a row holding 10 and 13 is passed over.
auto MasterCharacterEvolveGroupRepository::FindByCharacterId(int characterId, int evolveCharacterId) const -> Row {
  return FindBy<&Dto::characterId, &Dto::evolveCharacterId>(characterId, evolveCharacterId);
}

auto MasterCharacterEvolveGroupRepository::FindByGroupId(int evolveGroupId) const -> Rows {
  return FindListBy<&Dto::evolveGroupId>(evolveGroupId);
}

auto MasterCharacterLevelRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterCharacterLevelRepository::Find(int characterLevelGroupId, int levelNumber) const -> Row {
  return FindBy<&Dto::characterLevelGroupId, &Dto::levelNumber>(characterLevelGroupId, levelNumber);
}

// Trusts the flag stored in the row and compares no level numbers, so a group without a flagged
// row has no match even if it has levels.
auto MasterCharacterLevelRepository::FindMaxLevel(int characterLevelGroupId) const -> Row {
  return FindBy<&Dto::characterLevelGroupId, &Dto::maxLevelFlag>(characterLevelGroupId, true);
}

auto MasterCharacterLimitBreakRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterCharacterLimitBreakRepository::Find(int characterLimitBreakGroupId, int limitBreakNumber) const -> Row {
  return FindBy<&Dto::characterLimitBreakGroupId, &Dto::limitBreakNumber>(characterLimitBreakGroupId, limitBreakNumber);
}

auto MasterCharacterMaterialRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterCharacterMaterialRepository::FindList(int characterMaterialGroupId) const -> Rows {
  return FindListBy<&Dto::characterMaterialGroupId>(characterMaterialGroupId);
}

auto MasterCharacterRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterCharacterRepository::FindByItemId(int itemId) const -> Row { return FindBy<&Dto::itemId>(itemId); }

auto MasterCharacterRepository::FindByBookNumber(int bookNumber) const -> Rows {
  return FindListBy<&Dto::bookNumber>(bookNumber);
}

auto MasterCharacterRepository::FindByAssetbundleId(int assetbundleId) const -> Row {
  return FindBy<&Dto::assetbundleId>(assetbundleId);
}

}  // namespace Vantle
