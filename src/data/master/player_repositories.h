// The master tables of the protagonist's levels and occupations.
#pragma once

#include "data/dto_repository_base.h"
#include "data/wire/master/player_records.h"

namespace Vantle {

// The fixed underlying type makes this declaration enough to pass the enum by value and cast it to
// int, without including its definition.
enum class CharacteristicType : int;

class MasterFunctionLockRepository : public DtoRepositoryBase<MasterFunctionLockRepository, MasterFunctionLockDto> {
 public:
  Row Find(int id) const;
  Row FindByFunctionId(int functionId) const;
};

class MasterLevelRepository : public DtoRepositoryBase<MasterLevelRepository, MasterLevelDto> {
 public:
  Row Find(int id) const;
  // Searches by the level number a player sees in the row, which need not equal the row's id.
  Row FindFromLevel(int levelNumber) const;
};

class MasterOccupationChargeSkillGroupRepository
    : public DtoRepositoryBase<MasterOccupationChargeSkillGroupRepository, MasterOccupationChargeSkillGroupDto> {
 public:
  Row Find(int id) const;
};

class MasterOccupationMaterialRepository
    : public DtoRepositoryBase<MasterOccupationMaterialRepository, MasterOccupationMaterialDto> {
 public:
  Rows FindByMaterialGroupId(int occupationMaterialGroupId) const;
};

class MasterOccupationMaximumRepository
    : public DtoRepositoryBase<MasterOccupationMaximumRepository, MasterOccupationMaximumDto> {
 public:
  Row Find(int id) const;
  Row Find(int occupationId, int rankNumber) const;
  // A scoped enum does not convert to int by itself, so a call with two ints and a call with a
  // type never compete for the same overload.
  Row Find(CharacteristicType characteristicType, int rankNumber) const;
};

class MasterOccupationRankRepository
    : public DtoRepositoryBase<MasterOccupationRankRepository, MasterOccupationRankDto> {
 public:
  Row Find(int id) const;
  // Returns the row itself, so the rank is read from its rankNumber; check for an empty result
  // first.
  Row FindMaxRank(int occupationId) const;
  Row FindMaxRank(CharacteristicType type) const;
  // Applies no upper limit: a row above the flagged highest rank is found here, though the
  // overload taking a type would refuse it.
  Row FindFromRank(int occupationId, int rankNumber) const;
  // Finds nothing above the rank flagged as the highest, even if such rows exist.
  Row FindFromRank(CharacteristicType type, int rank) const;
  // Lists the ranks of one occupation without the upper limit, so rows above the flagged one are
  // included.
  Rows FindFromType(CharacteristicType type) const;
};

class MasterOccupationRepository : public DtoRepositoryBase<MasterOccupationRepository, MasterOccupationDto> {
 public:
  Row Find(int id) const;
};

class MasterPlayerRepository : public DtoRepositoryBase<MasterPlayerRepository, MasterPlayerDto> {
 public:
  Row Find(int id) const;
  // Both values have to match, so an occupation with a row for one sex only has no match for the
  // other.
  Row FindByJobAndSex(int occupationId, int sex) const;
};

class MasterTutorialRepository : public DtoRepositoryBase<MasterTutorialRepository, MasterTutorialDto> {
 public:
  Row Find(int id) const;
};

}  // namespace Vantle
