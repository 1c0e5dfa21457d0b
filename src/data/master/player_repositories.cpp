/*
 * Looks up levels, occupations and their ranks, and the player rows. Searches by occupation exist
 * in two forms: the CharacteristicType overloads cast the enum to int and use it as the occupation
 * id, so its values have to equal the ids in the tables. FindFromRank by type adds a check against
 * the flagged highest rank, obtained from FindMaxRank, before it searches.
 */
#include "data/master/player_repositories.h"

namespace Vantle {

auto MasterFunctionLockRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterFunctionLockRepository::FindByFunctionId(int functionId) const -> Row {
  return FindBy<&Dto::functionId>(functionId);
}

auto MasterLevelRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterLevelRepository::FindFromLevel(int levelNumber) const -> Row {
  return FindBy<&Dto::levelNumber>(levelNumber);
}

auto MasterOccupationChargeSkillGroupRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterOccupationMaterialRepository::FindByMaterialGroupId(int occupationMaterialGroupId) const -> Rows {
  return FindListBy<&Dto::occupationMaterialGroupId>(occupationMaterialGroupId);
}

auto MasterOccupationMaximumRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterOccupationMaximumRepository::Find(int occupationId, int rankNumber) const -> Row {
  return FindBy<&Dto::occupationId, &Dto::rankNumber>(occupationId, rankNumber);
}

// The cast selects the int overload, so both forms run the same two-column search.
auto MasterOccupationMaximumRepository::Find(CharacteristicType characteristicType, int rankNumber) const -> Row {
  return Find(static_cast<int>(characteristicType), rankNumber);
}

auto MasterOccupationRankRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

// Finds the row whose flag is set instead of comparing rankNumber values.
auto MasterOccupationRankRepository::FindMaxRank(int occupationId) const -> Row {
  return FindBy<&Dto::occupationId, &Dto::maxRankFlag>(occupationId, true);
}

auto MasterOccupationRankRepository::FindMaxRank(CharacteristicType type) const -> Row {
  return FindMaxRank(static_cast<int>(type));
}

auto MasterOccupationRankRepository::FindFromRank(int occupationId, int rankNumber) const -> Row {
  return FindBy<&Dto::occupationId, &Dto::rankNumber>(occupationId, rankNumber);
}

auto MasterOccupationRankRepository::FindFromRank(CharacteristicType type, int rank) const -> Row {
  // The result may be empty when no row is flagged for this occupation, so it is tested before
  // use.
  const Row highest = FindMaxRank(type);
  // With a flagged rank of 50, a request for 60 stops here, while 50 goes on to the search.
  // Without a flagged row there is no limit, and the search alone decides.
  if (highest && highest->rankNumber < rank) return nullptr;
  return FindFromRank(static_cast<int>(type), rank);
}

auto MasterOccupationRankRepository::FindFromType(CharacteristicType type) const -> Rows {
  return FindListBy<&Dto::occupationId>(static_cast<int>(type));
}

auto MasterOccupationRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterPlayerRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterPlayerRepository::FindByJobAndSex(int occupationId, int sex) const -> Row {
  return FindBy<&Dto::occupationId, &Dto::sex>(occupationId, sex);
}

auto MasterTutorialRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

}  // namespace Vantle
