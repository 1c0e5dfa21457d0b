// The master tables of enemies and field objects.
#pragma once

#include "data/dto_repository_base.h"
#include "data/wire/master/field_records.h"

namespace Vantle {

class MasterBarricadeRepository : public DtoRepositoryBase<MasterBarricadeRepository, MasterBarricadeDto> {
 public:
  Row Find(int id) const;
};

// A level can be reached by its own row id or by its group and number together.
class MasterEnemyLevelRepository : public DtoRepositoryBase<MasterEnemyLevelRepository, MasterEnemyLevelDto> {
 public:
  Row Find(int id) const;
  // The order of the two ints matters: group first, then number. Swapped arguments still compile
  // but search the wrong columns.
  Row Find(int enemyLevelGroupId, int enemyLevelNumber) const;
};

class MasterEnemyRepository : public DtoRepositoryBase<MasterEnemyRepository, MasterEnemyDto> {
 public:
  Row Find(int id) const;
  // Returns ordinary enemy rows, so an id taken from one of them also works with Find.
  Rows GetAllNpcs() const;
};

class MasterFieldItemRepository : public DtoRepositoryBase<MasterFieldItemRepository, MasterFieldItemDto> {
 public:
  Row Find(int id) const;
};

class MasterGimmickRepository : public DtoRepositoryBase<MasterGimmickRepository, MasterGimmickDto> {
 public:
  Row Find(int id) const;
};

}  // namespace Vantle
