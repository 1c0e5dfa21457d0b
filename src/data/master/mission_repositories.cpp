/*
 * Resolves missions, areas and the rows tied to them by comparing id columns through the inherited
 * helpers. Links between tables are followed by the caller, who takes an id from one row and
 * passes it to the next repository; nothing here joins tables.
 */
#include "data/master/mission_repositories.h"

namespace Vantle {

// Find means a list by area here, not a row by id as in the Master repositories below.
auto AreaEnemyRepository::Find(int areaId) const -> Rows { return FindListBy<&Dto::areaId>(areaId); }

auto AreaItemRepository::Find(int areaId) const -> Rows { return FindListBy<&Dto::areaId>(areaId); }

auto MasterAreaBonusGroupRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterAreaBonusGroupRepository::FindAreaId(int areaId) const -> Row { return FindBy<&Dto::areaId>(areaId); }

auto MasterAreaBonusInformationRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

// One row is returned for the group, so a caller does not see whether more rows share the same
// areaBonusGroupId.
auto MasterAreaBonusInformationRepository::FindAreaBonusGroupId(int areaBonusGroupId) const -> Row {
  return FindBy<&Dto::areaBonusGroupId>(areaBonusGroupId);
}

auto MasterAreaEvaluationPointItemRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterAreaEvaluationPointItemRepository::FindByGroupId(int evaluationItemGroupId) const -> Rows {
  return FindListBy<&Dto::evaluationItemGroupId>(evaluationItemGroupId);
}

auto MasterAreaEvaluationPointRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterAreaRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

// Picks an area by its place in a mission: 7 and 2 match the row with missionId 7 and orderNum 2,
// whatever its id.
auto MasterAreaRepository::Find(int missionId, int orderNum) const -> Row {
  return FindBy<&Dto::missionId, &Dto::orderNum>(missionId, orderNum);
}

auto MasterAreaWaveEnemyItemRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterAreaWaveEnemyItemRepository::FindByGroupId(int areaWaveEnemyItemGroupId) const -> Rows {
  return FindListBy<&Dto::areaWaveEnemyItemGroupId>(areaWaveEnemyItemGroupId);
}

auto MasterAreaWaveRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterItemDropAreaRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterItemDropAreaRepository::FindByItemId(int itemId) const -> Rows { return FindListBy<&Dto::itemId>(itemId); }

auto MasterMissionRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

}  // namespace Vantle
