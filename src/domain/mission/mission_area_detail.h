#pragma once

// What an area can drop and who appears in it, handed from an area list to the area detail screen.

#include "domain/shared/shared_list.h"

namespace Vantle {

struct AreaEnemyDto;
struct AreaItemDto;

// One drop.
struct MissionAreaDetailPayload {
  int AreaId = 0;
  int ItemId = 0;
  int ItemCategoryId = 0;
};

struct MissionAreaDetailEnemyPayload {
  int AreaId = 0;
  int EnemyId = 0;
  bool BossFlag = false;
  int EnemyTypeId = 0;
};

class MissionAreaDetailPayloadFactory {
 public:
  std::shared_ptr<MissionAreaDetailPayload> Create(const AreaItemDto& row) const;
  SharedList<MissionAreaDetailPayload> CreateList(const SharedList<AreaItemDto>& rows, int itemCategoryId) const;
  // Every drop that is not a member.
  SharedList<MissionAreaDetailPayload> CreateList(const SharedList<AreaItemDto>& rows) const;

  // Null, and an error in the log, when the enemy has no master row; CreateList leaves it out.
  std::shared_ptr<MissionAreaDetailEnemyPayload> CreateEnemy(const AreaEnemyDto& row) const;
  SharedList<MissionAreaDetailEnemyPayload> CreateList(const SharedList<AreaEnemyDto>& rows) const;
};

// The setters append; the detail screen clears the lists once it has shown them.
class MissionAreaDetailPayloadRepository {
 public:
  void SetItemList(std::shared_ptr<MissionAreaDetailPayload> item) const;
  void SetCharacterList(std::shared_ptr<MissionAreaDetailPayload> character) const;
  void SetEnemyList(std::shared_ptr<MissionAreaDetailEnemyPayload> enemy) const;
  void Clear() const;

  SharedList<MissionAreaDetailPayload> GetItemListPayload() const;
  SharedList<MissionAreaDetailPayload> GetCharacterListPayload() const;
  SharedList<MissionAreaDetailEnemyPayload> GetEnemyListPayload() const;
};

class SetAreaDetailListService {
 public:
  void SetItemList(int areaId) const;
  void SetCharacterList(int areaId) const;
  void SetEnemyList(int areaId) const;
};

}  // namespace Vantle
