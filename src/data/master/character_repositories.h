// The master tables of characters.
#pragma once

#include "data/dto_repository_base.h"
#include "data/wire/master/character_records.h"

namespace Vantle {

// Passes itself and its row type to the base template, which supplies Row, Rows and Dto for that
// type.
class MasterCharacterBookRepository : public DtoRepositoryBase<MasterCharacterBookRepository, MasterCharacterBookDto> {
 public:
  Row Find(int id) const;
};

class MasterCharacterEvolveGroupRepository
    : public DtoRepositoryBase<MasterCharacterEvolveGroupRepository, MasterCharacterEvolveGroupDto> {
 public:
  Row Find(int id) const;
  Rows FindByCharacterId(int characterId) const;
  // The argument count picks the overload and the result type: with the second id it yields one
  // row, without it a list for the character.
  Row FindByCharacterId(int characterId, int evolveCharacterId) const;
  Rows FindByGroupId(int evolveGroupId) const;
};

class MasterCharacterLevelRepository
    : public DtoRepositoryBase<MasterCharacterLevelRepository, MasterCharacterLevelDto> {
 public:
  Row Find(int id) const;
  // A levelNumber is matched only within the given group, so the same number in another group is
  // not found.
  Row Find(int characterLevelGroupId, int levelNumber) const;
  Row FindMaxLevel(int characterLevelGroupId) const;
};

class MasterCharacterLimitBreakRepository
    : public DtoRepositoryBase<MasterCharacterLimitBreakRepository, MasterCharacterLimitBreakDto> {
 public:
  Row Find(int id) const;
  Row Find(int characterLimitBreakGroupId, int limitBreakNumber) const;
};

class MasterCharacterMaterialRepository
    : public DtoRepositoryBase<MasterCharacterMaterialRepository, MasterCharacterMaterialDto> {
 public:
  Row Find(int id) const;
  // Expects a material group id, while Find expects a row id; both are plain int, so the compiler
  // cannot catch a mix-up.
  Rows FindList(int characterMaterialGroupId) const;
};

class MasterCharacterRepository : public DtoRepositoryBase<MasterCharacterRepository, MasterCharacterDto> {
 public:
  Row Find(int id) const;
  Row FindByItemId(int itemId) const;
  Rows FindByBookNumber(int bookNumber) const;
  Row FindByAssetbundleId(int assetbundleId) const;
};

}  // namespace Vantle
