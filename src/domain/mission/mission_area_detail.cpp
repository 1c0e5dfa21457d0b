/*
 * Collects an area's item drops, character drops and enemies in three shared lists for the detail
 * screen to read. Each service method finds the area's rows, has the factory turn them into
 * payloads and appends these to one list through the repository. The lists keep growing until
 * Clear is called, so filling them for a second area without it mixes the two areas.
 */
#include "domain/mission/mission_area_detail.h"

#include "base/log.h"
#include "data/master_repositories.h"
#include "domain/item/item_information.h"

namespace Vantle {

namespace {

struct AreaDetailLists {
  SharedList<MissionAreaDetailPayload> items;
  SharedList<MissionAreaDetailPayload> characters;
  SharedList<MissionAreaDetailEnemyPayload> enemies;
};

// The repository objects hold no state of their own; they all work on this one store, which is why
// a temporary one will do for each call.
StaticStore<AreaDetailLists> detailLists;

}  // namespace

std::shared_ptr<MissionAreaDetailPayload> MissionAreaDetailPayloadFactory::Create(const AreaItemDto& row) const {
  return Share(MissionAreaDetailPayload{row.areaId, row.itemId, row.itemCategoryId});
}

SharedList<MissionAreaDetailPayload> MissionAreaDetailPayloadFactory::CreateList(const SharedList<AreaItemDto>& rows,
                                                                                 int itemCategoryId) const {
  return CreateEach(*this, RecordsWhere(rows, [&](const auto& row) { return row.itemCategoryId == itemCategoryId; }));
}

// Chosen by exclusion, so a drop of a new category that is not a character one appears among the
// items without a change here.
SharedList<MissionAreaDetailPayload> MissionAreaDetailPayloadFactory::CreateList(
    const SharedList<AreaItemDto>& rows) const {
  return CreateEach(*this,
                    RecordsWhere(rows, [](const auto& row) { return !IsCharacterCategory(row.itemCategoryId); }));
}

std::shared_ptr<MissionAreaDetailEnemyPayload> MissionAreaDetailPayloadFactory::CreateEnemy(
    const AreaEnemyDto& row) const {
  // The enemy's type is not in the area's row and has to come from master data. A missing master
  // row costs only that enemy, not the whole list.
  const auto enemy = MasterEnemyRepository().Find(row.enemyId);
  if (!enemy) {
    Log::Error("Not Found Enemy:{0}", row.enemyId);
    return nullptr;
  }
  return Share(MissionAreaDetailEnemyPayload{row.areaId, row.enemyId, row.bossFlag, enemy->enemyTypeId});
}

SharedList<MissionAreaDetailEnemyPayload> MissionAreaDetailPayloadFactory::CreateList(
    const SharedList<AreaEnemyDto>& rows) const {
  SharedList<MissionAreaDetailEnemyPayload> enemies;
  // CreateEnemy may add nulls here, and they are taken out in one go below: three rows with one
  // unknown enemy give two payloads. Rows are not merged, so an enemy listed twice stays listed
  // twice.
  for (const auto& row : rows) enemies.push_back(CreateEnemy(*row));
  return WithoutAbsent(std::move(enemies));
}

void MissionAreaDetailPayloadRepository::SetItemList(std::shared_ptr<MissionAreaDetailPayload> item) const {
  detailLists->items.push_back(std::move(item));
}

void MissionAreaDetailPayloadRepository::SetCharacterList(std::shared_ptr<MissionAreaDetailPayload> character) const {
  detailLists->characters.push_back(std::move(character));
}

void MissionAreaDetailPayloadRepository::SetEnemyList(std::shared_ptr<MissionAreaDetailEnemyPayload> enemy) const {
  detailLists->enemies.push_back(std::move(enemy));
}

// Replacing the whole struct empties the three lists together, so a list added to it later is
// cleared as well.
void MissionAreaDetailPayloadRepository::Clear() const { *detailLists = {}; }

// Returns a copy of the list, as the other two getters do, so a caller can go on using it after
// Clear. The payloads in it are still shared.
SharedList<MissionAreaDetailPayload> MissionAreaDetailPayloadRepository::GetItemListPayload() const {
  return detailLists->items;
}

SharedList<MissionAreaDetailPayload> MissionAreaDetailPayloadRepository::GetCharacterListPayload() const {
  return detailLists->characters;
}

SharedList<MissionAreaDetailEnemyPayload> MissionAreaDetailPayloadRepository::GetEnemyListPayload() const {
  return detailLists->enemies;
}

void SetAreaDetailListService::SetItemList(int areaId) const {
  for (const auto& item : MissionAreaDetailPayloadFactory().CreateList(AreaItemRepository().Find(areaId))) {
    MissionAreaDetailPayloadRepository().SetItemList(item);
  }
}

// Reads the same drop rows as SetItemList but keeps only the character category.
void SetAreaDetailListService::SetCharacterList(int areaId) const {
  const int category = static_cast<int>(ItemCategory::Character);
  for (const auto& member : MissionAreaDetailPayloadFactory().CreateList(AreaItemRepository().Find(areaId), category)) {
    MissionAreaDetailPayloadRepository().SetCharacterList(member);
  }
}

void SetAreaDetailListService::SetEnemyList(int areaId) const {
  for (const auto& enemy : MissionAreaDetailPayloadFactory().CreateList(AreaEnemyRepository().Find(areaId))) {
    MissionAreaDetailPayloadRepository().SetEnemyList(enemy);
  }
}

}  // namespace Vantle
