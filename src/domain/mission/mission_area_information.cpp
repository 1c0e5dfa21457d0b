/*
 * Builds area records from master rows, event rows and the player's progress, and stores them for
 * lookup. The factory's paths meet in BuildArea, which fills the columns that master and event
 * rows share; each caller then adds what is particular to its source. The repository files one
 * record in the keyed table, in its mission's group and, for an event, in the event list, so areas
 * must be added and cleared through its methods to keep these in step. SaveEventAreaService
 * replaces the event data as a whole.
 */
#include "domain/mission/mission_area_information.h"

#include "base/log.h"
#include "core/constants/game_constant.h"
#include "data/master_repositories.h"
#include "data/wire/reply_records.h"
#include "data/wire/user_records.h"
#include "domain/shared/record_groups.h"

namespace Vantle {

namespace {

// The event areas are listed again here so that they can be found and dropped without going
// through the ordinary ones. The selected area is independent of both collections.
struct AreaStore {
  RecordGroups<MissionAreaInformation> byMission;
  SharedList<MissionAreaInformation> eventAreas;
  std::shared_ptr<MissionAreaInformation> selectedArea;
};

StaticStore<AreaStore> areaStore;

// An id of 0 or below is an unused slot and is passed over silently; a positive id without a
// condition is logged and left out. With ids 4, 0 and 9, where 9 is unknown, the list holds one
// condition. Positions are therefore not kept: do not match the list to the slots by index.
SharedList<MissionEvaluationInformation> EvaluationConditions(std::initializer_list<int> evaluationPointIds) {
  SharedList<MissionEvaluationInformation> conditions;
  for (const int id : evaluationPointIds) {
    if (id <= 0) continue;
    if (auto condition = MissionEvaluationInformationFactory().Create(id)) {
      conditions.push_back(std::move(condition));
    } else {
      Log::Error("Not Found AreaEvaluationPoint:{0}", id);
    }
  }
  return conditions;
}

// The columns that a master area and an event area have in common.
template <class Row>
std::shared_ptr<MissionAreaInformation> BuildArea(const Row& row, MissionType type, AreaStatus status,
                                                  MissionEvaluationStatus evaluationStatus) {
  // Designated initialisers must follow the order in which the struct declares its members.
  // AssetBundleId and AssetbundleId are two separate members filled from the same column, so
  // change them together.
  auto area = Share(MissionAreaInformation{
      .AreaId = row.id,
      .MissionId = row.missionId,
      .Type = type,
      .AreaName = row.name,
      .OrderNumber = row.orderNum,
      .Status = status,
      .RequiredActionPoint = row.useStamina,
      .WaveCount = row.waveCount,
      .PreferredLevel = row.requirementLevel,
      .AssetBundleId = row.assetbundleId,
      .BgmAssetBundleId = row.bgmId,
      .EvaluationStatus = evaluationStatus,
      .EvaluationInformations =
          EvaluationConditions({row.areaEvaluationPointId1, row.areaEvaluationPointId2, row.areaEvaluationPointId3}),
      .EvaluationRewards =
          CreateEach(EvaluationRewardInformationFactory(),
                     MasterAreaEvaluationPointItemRepository().FindByGroupId(row.evaluationItemGroupId)),
      .StartStoryId = row.areaStartStoryId,
      .BossStoryId = row.bossStoryId,
      .AccomplishedStoryId = row.areaClearStoryId,
      .AssetbundleId = row.assetbundleId,
  });
  area->ReadEnemyAttributes(row);
  return area;
}

// A template because the event row and the master row are different types that both carry these
// columns.
template <class Row>
void ReadEntryKey(MissionAreaInformation& area, const Row& row) {
  area.UseItemid = row.useItemId;
  area.UseItemCategoryId = row.useItemCategoryId;
  area.UseAmount = row.useAmount;
}

// Makes up a progress record for an area the player has none for, so that it can take the same
// path through Create as a real one. Fields not set here keep the dto's defaults.
UserAreaDto UnplayedArea(int areaId, AreaStatus status) {
  UserAreaDto dto;
  dto.areaId = areaId;
  dto.status = static_cast<int>(status);
  return dto;
}

}  // namespace

// The type is not in the area's own row: the area leads to its mission, and the mission gives the
// type. Both master rows must exist.
std::shared_ptr<MissionAreaInformation> MissionAreaInformationFactory::Create(const UserAreaDto& dto) const {
  const auto row = NotNull(MasterAreaRepository().Find(dto.areaId), "the master area");
  const auto mission = NotNull(MasterMissionRepository().Find(row->missionId), "the master mission of the area");
  return Create(dto, *row, MissionTypeOf(*mission));
}

// For callers that already have the row and the type, which saves looking them up again.
std::shared_ptr<MissionAreaInformation> MissionAreaInformationFactory::Create(const UserAreaDto& dto,
                                                                              const MasterAreaDto& row,
                                                                              MissionType type) const {
  auto area = BuildArea(row, type, static_cast<AreaStatus>(dto.status),
                        static_cast<MissionEvaluationStatus>(dto.evaluationStatus));
  area->NextAreaId = row.nextAreaId;
  return area;
}

SharedList<MissionAreaInformation> MissionAreaInformationFactory::CreateList(
    const std::vector<UserAreaDto>& dtos) const {
  return CreateEach(*this, dtos);
}

std::shared_ptr<MissionAreaInformation> MissionAreaInformationFactory::Create(int areaId) const {
  return Create(UnplayedArea(areaId, AreaStatus::Active));
}

std::shared_ptr<MissionAreaInformation> MissionAreaInformationFactory::CreateFirstArea() const {
  return Create(GameConstant::FIRST_NORMAL_AREA_ID);
}

std::shared_ptr<MissionAreaInformation> MissionAreaInformationFactory::CreateFirstEliteArea() const {
  return Create(GameConstant::FIRST_ELITE_AREA_ID);
}

std::shared_ptr<MissionAreaInformation> MissionAreaInformationFactory::UndevelopedCreate(int areaId) const {
  return Create(UnplayedArea(areaId, AreaStatus::Undeveloped));
}

// Takes the mission to be opened, not the one just finished, and gives its first area as Active.
std::shared_ptr<MissionAreaInformation> MissionAreaInformationFactory::NextCreate(int missionId) const {
  return Create(NotNull(MasterAreaRepository().Find(missionId, 1), "the first master area of the mission")->id);
}

// The type is fixed rather than looked up through a master mission. It is also what makes the
// repository put the area in its event list.
std::shared_ptr<MissionAreaInformation> MissionAreaInformationFactory::Create(const EventAreaDto& dto) const {
  auto area = BuildArea(dto, MissionType::Event, static_cast<AreaStatus>(dto.status),
                        static_cast<MissionEvaluationStatus>(dto.evaluationStatus));
  ReadEntryKey(*area, dto);
  return area;
}

SharedList<MissionAreaInformation> MissionAreaInformationFactory::CreateList(
    const std::vector<EventAreaDto>& dtos) const {
  return CreateEach(*this, dtos);
}

// Works without any player progress: the area starts Active and with no evaluation achieved. The
// preferred level has to be zeroed after BuildArea, which fills it from the row.
std::shared_ptr<MissionAreaInformation> MissionAreaInformationFactory::TutorialMissionAreaCreate(
    const MasterAreaDto& row) const {
  auto area = BuildArea(row, MissionType::Nomal, AreaStatus::Active, MissionEvaluationStatus::NotAchieved);
  area->NextAreaId = row.nextAreaId;
  area->PreferredLevel = 0;
  ReadEntryKey(*area, row);
  return area;
}

void MissionAreaInformationRepository::Set(const std::shared_ptr<MissionAreaInformation>& area) const {
  // The base class must be named here, or the method would call itself.
  TableRepository::Set(area);
  areaStore->byMission.Add(area->MissionId, area);
  // Appends without looking for the same area, so storing an event area twice would list it twice.
  // SaveEventAreaService clears the list before it fills it.
  if (area->Type == MissionType::Event) areaStore->eventAreas.push_back(area);
}

// Empties the whole group of each event area's mission, so this relies on a mission not mixing
// event areas with others. The event list goes last because the loop still needs it to know what
// to remove.
void MissionAreaInformationRepository::ClearEventArea() const {
  for (const auto& area : areaStore->eventAreas) {
    Table().Remove(area->AreaId);
    areaStore->byMission.Empty(area->MissionId);
  }
  areaStore->eventAreas.clear();
}

// The selected area is kept, and the store's pointer keeps it alive even though the table no
// longer holds it.
void MissionAreaInformationRepository::Clear() const {
  TableRepository::Clear();
  areaStore->byMission.Clear();
  areaStore->eventAreas.clear();
}

std::shared_ptr<SharedList<MissionAreaInformation>> MissionAreaInformationRepository::FindList(int missionId) const {
  return areaStore->byMission.Find(missionId);
}

// Looks through the event areas alone; an ordinary area is not found here even when the table has
// it.
std::shared_ptr<MissionAreaInformation> MissionAreaInformationRepository::FindEventArea(int areaId) const {
  return FirstRecordWhere(areaStore->eventAreas, [areaId](const auto& area) { return area.AreaId == areaId; });
}

SharedList<MissionAreaInformation> MissionAreaInformationRepository::GetAllEventArea() const {
  return areaStore->eventAreas;
}

std::shared_ptr<MissionAreaInformation> MissionAreaInformationRepository::SelectedArea() {
  return areaStore->selectedArea;
}

void MissionAreaInformationRepository::SetSelectArea(std::shared_ptr<MissionAreaInformation> area) const {
  areaStore->selectedArea = std::move(area);
}

void EnableNextAreaService::EnableNextArea(const MissionAreaInformation& area) const {
  const MissionAreaInformationRepository areas;
  // Nothing opens when there is no next area (0), or while this one is still Active. A next area
  // that is already stored is left alone, as storing it afresh would put its status back to
  // Active. So an area that is no longer Active, with a next id of 13, adds 13 only if it is not
  // there yet.
  if (area.NextAreaId == 0 || area.Status == AreaStatus::Active || areas.Find(area.NextAreaId)) return;
  areas.Set(MissionAreaInformationFactory().Create(area.NextAreaId));
}

void SaveEventAreaService::Save(const std::vector<EventMissonDto>& missions, const std::vector<EventAreaDto>& areas,
                                const std::vector<MasterBannerDto>& banners) const {
  // The old event missions and areas go before the new ones are stored; clearing afterwards would
  // remove the new ones too. Empty lists therefore leave no event areas behind.
  MissionInformationRepository().ClearEventMission();
  MissionAreaInformationRepository().ClearEventArea();
  for (const auto& dto : missions) MissionInformationRepository().Set(MissionInformationFactory().Create(dto));
  for (const auto& dto : areas) MissionAreaInformationRepository().Set(MissionAreaInformationFactory().Create(dto));
  MasterBannerRepository().Delete();
  MasterBannerRepository().AddAll(banners);
}

}  // namespace Vantle
