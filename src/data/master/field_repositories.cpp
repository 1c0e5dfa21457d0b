/*
 * Serves enemy and field object rows through the inherited search helpers, with the NPC list as
 * the one search whose value is fixed here.
 */
#include "data/master/field_repositories.h"

namespace Vantle {
namespace {

constexpr int NpcEnemyType = 2;

}  // namespace

auto MasterBarricadeRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterEnemyLevelRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterEnemyLevelRepository::Find(int enemyLevelGroupId, int enemyLevelNumber) const -> Row {
  return FindBy<&Dto::enemyLevelGroupId, &Dto::enemyLevelNumber>(enemyLevelGroupId, enemyLevelNumber);
}

auto MasterEnemyRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

// NPCs share the enemy table and are told apart by type: a row with enemyTypeId 2 is listed, one
// with 3 is not.
auto MasterEnemyRepository::GetAllNpcs() const -> Rows { return FindListBy<&Dto::enemyTypeId>(NpcEnemyType); }

auto MasterFieldItemRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterGimmickRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

}  // namespace Vantle
