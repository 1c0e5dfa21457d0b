// The master tables of missions and areas.
#pragma once

#include "data/dto_repository_base.h"
#include "data/wire/master/mission_records.h"

namespace Vantle {

// Keyed by area only: the class offers no way to fetch a single row by its own id.
class AreaEnemyRepository : public DtoRepositoryBase<AreaEnemyRepository, AreaEnemyDto> {
 public:
  Rows Find(int areaId) const;
};

class AreaItemRepository : public DtoRepositoryBase<AreaItemRepository, AreaItemDto> {
 public:
  Rows Find(int areaId) const;
};

class MasterAreaBonusGroupRepository
    : public DtoRepositoryBase<MasterAreaBonusGroupRepository, MasterAreaBonusGroupDto> {
 public:
  Row Find(int id) const;
  // Takes an area id and returns the bonus group row, despite a name that suggests it returns an
  // area id.
  Row FindAreaId(int areaId) const;
};

class MasterAreaBonusInformationRepository
    : public DtoRepositoryBase<MasterAreaBonusInformationRepository, MasterAreaBonusInformationDto> {
 public:
  Row Find(int id) const;
  // The group id given here is the column value in this table, so it is not interchangeable with
  // the row id taken by Find.
  Row FindAreaBonusGroupId(int areaBonusGroupId) const;
};

class MasterAreaEvaluationPointItemRepository
    : public DtoRepositoryBase<MasterAreaEvaluationPointItemRepository, MasterAreaEvaluationPointItemDto> {
 public:
  Row Find(int id) const;
  // Several items can share one evaluationItemGroupId, which is why the result is a list and not a
  // Row.
  Rows FindByGroupId(int evaluationItemGroupId) const;
};

class MasterAreaEvaluationPointRepository
    : public DtoRepositoryBase<MasterAreaEvaluationPointRepository, MasterAreaEvaluationPointDto> {
 public:
  Row Find(int id) const;
};

class MasterAreaRepository : public DtoRepositoryBase<MasterAreaRepository, MasterAreaDto> {
 public:
  Row Find(int id) const;
  // orderNum has a meaning only together with missionId; on its own it would match areas of
  // different missions.
  Row Find(int missionId, int orderNum) const;
};

class MasterAreaWaveEnemyItemRepository
    : public DtoRepositoryBase<MasterAreaWaveEnemyItemRepository, MasterAreaWaveEnemyItemDto> {
 public:
  Row Find(int id) const;
  // Searches by the shared group id, so one group can be reused wherever the same set of items
  // applies.
  Rows FindByGroupId(int areaWaveEnemyItemGroupId) const;
};

class MasterAreaWaveRepository : public DtoRepositoryBase<MasterAreaWaveRepository, MasterAreaWaveDto> {
 public:
  Row Find(int id) const;
};

class MasterItemDropAreaRepository : public DtoRepositoryBase<MasterItemDropAreaRepository, MasterItemDropAreaDto> {
 public:
  Row Find(int id) const;
  // Answers the reverse question, from an item to the areas listed for it.
  Rows FindByItemId(int itemId) const;
};

class MasterMissionRepository : public DtoRepositoryBase<MasterMissionRepository, MasterMissionDto> {
 public:
  Row Find(int id) const;
};

}  // namespace Vantle
