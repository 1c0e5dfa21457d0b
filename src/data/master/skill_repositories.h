// The master tables of skills and their staging.
#pragma once

#include "data/dto_repository_base.h"
#include "data/wire/master/skill_records.h"

namespace Vantle {

class MasterCharacterChargeSkillRepository
    : public DtoRepositoryBase<MasterCharacterChargeSkillRepository, MasterCharacterChargeSkillDto> {
 public:
  Row Find(int id) const;
  // The number names a group, not a charge skill, so even a group of one row is returned as a
  // list.
  Rows FindByGroupNumber(int skillGroupNumber) const;
};

class MasterCharacterSkillLevelRepository
    : public DtoRepositoryBase<MasterCharacterSkillLevelRepository, MasterCharacterSkillLevelDto> {
 public:
  Row Find(int id) const;
  // Give the group first and the level second; both are int, so reversed arguments compile and
  // search for the wrong pair.
  Row Find(int skillLevelGroupId, int skillLevelNumber) const;
};

class MasterCharacterSkillRepository
    : public DtoRepositoryBase<MasterCharacterSkillRepository, MasterCharacterSkillDto> {
 public:
  Row Find(int id) const;
};

class MasterEnemySkillGroupRepository
    : public DtoRepositoryBase<MasterEnemySkillGroupRepository, MasterEnemySkillGroupDto> {
 public:
  Row Find(int id) const;
  // Compares enemySkillGroupId, which several rows may share, whereas Find compares the id of one
  // row in this table.
  Rows FindByGroupId(int enemySkillGroupId) const;
};

class MasterEnemySkillRepository : public DtoRepositoryBase<MasterEnemySkillRepository, MasterEnemySkillDto> {
 public:
  Row Find(int id) const;
};

class MasterPlayerChargeSkillRepository
    : public DtoRepositoryBase<MasterPlayerChargeSkillRepository, MasterPlayerChargeSkillDto> {
 public:
  Row Find(int id) const;
  // Has the same role as FindByGroupNumber in the character repository; only the name and the
  // table differ.
  Rows FindBySkillGroupNumber(int skillGroupNumber) const;
};

class MasterPlayerSkillLevelRepository
    : public DtoRepositoryBase<MasterPlayerSkillLevelRepository, MasterPlayerSkillLevelDto> {
 public:
  Row Find(int id) const;
  // Reads the player table, so the group id has to come from player data, even though the
  // signature equals the one for characters.
  Row Find(int skillLevelGroupId, int skillLevelNumber) const;
};

class MasterPlayerSkillRepository : public DtoRepositoryBase<MasterPlayerSkillRepository, MasterPlayerSkillDto> {
 public:
  Row Find(int id) const;
};

class MasterSkillComboEnhancingRepository
    : public DtoRepositoryBase<MasterSkillComboEnhancingRepository, MasterSkillComboEnhancingDto> {
 public:
  Row Find(int id) const;
};

class MasterSkillEffectInformationRepository
    : public DtoRepositoryBase<MasterSkillEffectInformationRepository, MasterSkillEffectInformationDto> {
 public:
  Row Find(int id) const;
  // Leads from a skill effect to its information row. Passing an information id here compiles but
  // is compared with the wrong column.
  Row FindBySkillEffectId(int id) const;
};

class MasterSkillEffectRepository : public DtoRepositoryBase<MasterSkillEffectRepository, MasterSkillEffectDto> {
 public:
  Row Find(int id) const;
  // Takes an effectGroupId and gives the effects in that group; the id of one of those rows can
  // then be used with FindBySkillEffectId to reach its information.
  Rows FindByGroupId(int effectGroupId) const;
};

// Offers lookup by row id only, so the caller has to hold the id of the time row already.
class MasterSkillEffectTimeRepository
    : public DtoRepositoryBase<MasterSkillEffectTimeRepository, MasterSkillEffectTimeDto> {
 public:
  Row Find(int id) const;
};

}  // namespace Vantle
