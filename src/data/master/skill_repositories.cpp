/*
 * Fetches rows for character, player and enemy skills and for their effects. Characters and
 * players have separate tables with the same shape of lookup, so a group id from one side must not
 * be used on the other. A skill is put together by the caller, who reads an id or group id from
 * one row and asks the next repository for it.
 */
#include "data/master/skill_repositories.h"

namespace Vantle {

auto MasterCharacterChargeSkillRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

// Matches skillGroupNumber, so the rows of one charge skill group come back together.
auto MasterCharacterChargeSkillRepository::FindByGroupNumber(int skillGroupNumber) const -> Rows {
  return FindListBy<&Dto::skillGroupNumber>(skillGroupNumber);
}

auto MasterCharacterSkillLevelRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

// Level numbers repeat between groups, so for group 5 and level 3 both columns are compared, and
// level 3 of group 6 is not a match.
auto MasterCharacterSkillLevelRepository::Find(int skillLevelGroupId, int skillLevelNumber) const -> Row {
  return FindBy<&Dto::skillLevelGroupId, &Dto::skillLevelNumber>(skillLevelGroupId, skillLevelNumber);
}

auto MasterCharacterSkillRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterEnemySkillGroupRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterEnemySkillGroupRepository::FindByGroupId(int enemySkillGroupId) const -> Rows {
  return FindListBy<&Dto::enemySkillGroupId>(enemySkillGroupId);
}

auto MasterEnemySkillRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterPlayerChargeSkillRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

// Same search as in the character table, run on the player rows.
auto MasterPlayerChargeSkillRepository::FindBySkillGroupNumber(int skillGroupNumber) const -> Rows {
  return FindListBy<&Dto::skillGroupNumber>(skillGroupNumber);
}

auto MasterPlayerSkillLevelRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterPlayerSkillLevelRepository::Find(int skillLevelGroupId, int skillLevelNumber) const -> Row {
  return FindBy<&Dto::skillLevelGroupId, &Dto::skillLevelNumber>(skillLevelGroupId, skillLevelNumber);
}

auto MasterPlayerSkillRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterSkillComboEnhancingRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterSkillEffectInformationRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

// The parameter is the id of a skill effect, compared with skillEffectId; the row's own id plays
// no part.
auto MasterSkillEffectInformationRepository::FindBySkillEffectId(int id) const -> Row {
  return FindBy<&Dto::skillEffectId>(id);
}

auto MasterSkillEffectRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

// Returns a list because one group can combine several effects.
auto MasterSkillEffectRepository::FindByGroupId(int effectGroupId) const -> Rows {
  return FindListBy<&Dto::effectGroupId>(effectGroupId);
}

auto MasterSkillEffectTimeRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

}  // namespace Vantle
