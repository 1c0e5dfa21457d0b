/*
 * Builds missions from master rows, user records and event replies, and stores each one twice: in
 * the id table of the base class and in a list for its type. BuildMission fills the fields that
 * the sources share, and its callers add the rest. Set writes both stores, and the two clearing
 * methods have to empty both. The selected mission is held separately, so clearing the stores does
 * not deselect it.
 */
#include "domain/mission/mission_information.h"

#include <map>

#include "core/constants/game_constant.h"
#include "data/master_repositories.h"
#include "data/wire/reply_records.h"
#include "data/wire/user_records.h"

namespace Vantle {

namespace {

StaticStore<std::map<MissionType, SharedList<MissionInformation>>> missionsByType;
StaticStore<std::shared_ptr<MissionInformation>> selectedMission;

// Row is a master row or an event record, which name these fields alike. The order number is not
// among them and stays 0 unless the caller fills it in.
template <class Row>
std::shared_ptr<MissionInformation> BuildMission(const Row& row, MissionType type, MissionStatus status) {
  auto mission = Share(MissionInformation{
      .MissionId = row.id,
      .MissionName = row.name,
      .Type = type,
      .Status = status,
      .AssetbundleId = row.assetbundleId,
  });
  mission->ReadEnemyAttributes(row);
  return mission;
}

// The status is the caller's: the one in the user's record, or Active for the first missions. The
// rest comes from the master row.
std::shared_ptr<MissionInformation> MissionFromMaster(int missionId, MissionStatus status) {
  const auto row = MasterMissionRepository().Find(missionId);
  if (!row) return nullptr;
  auto mission = BuildMission(*row, MissionTypeOf(*row), status);
  mission->OrderNumber = row->orderNum;
  return mission;
}

}  // namespace

// Never gives Event: a group other than the elite one counts as Nomal.
MissionType MissionTypeOf(const MasterMissionDto& row) {
  return row.missionGroupId == GameConstant::MISSION_GROUP_TYPE_ID_ELITE ? MissionType::Elite : MissionType::Nomal;
}

std::shared_ptr<MissionInformation> MissionInformationFactory::Create(const UserMissionDto& dto) const {
  return MissionFromMaster(dto.missionId, static_cast<MissionStatus>(dto.status));
}

SharedList<MissionInformation> MissionInformationFactory::CreateList(const std::vector<UserMissionDto>& dtos) const {
  return CreateEach(*this, dtos);
}

std::shared_ptr<MissionInformation> MissionInformationFactory::CreateFirstMission() const {
  return MissionFromMaster(GameConstant::FIRST_NORMAL_MISSION_ID, MissionStatus::Active);
}

std::shared_ptr<MissionInformation> MissionInformationFactory::CreateFirstEliteMission() const {
  return MissionFromMaster(GameConstant::FIRST_ELITE_MISSION_ID, MissionStatus::Active);
}

// Built from the reply alone, with no master lookup, so unlike the user's missions the result is
// not null for want of a row.
std::shared_ptr<MissionInformation> MissionInformationFactory::Create(const EventMissonDto& dto) const {
  auto mission = BuildMission(dto, MissionType::Event, static_cast<MissionStatus>(dto.status));
  mission->EndTime = dto.endDate;
  mission->EventMissionType = static_cast<EventMissionType>(dto.missionType);
  mission->UseKeyFlag = dto.useKeyFlag;
  mission->DailyChallengeLimit = dto.dailyChallengeLimit;
  mission->DailyPlayCount = dto.dailyPlayCount;
  return mission;
}

SharedList<MissionInformation> MissionInformationFactory::CreateList(const std::vector<EventMissonDto>& dtos) const {
  return CreateEach(*this, dtos);
}

// The type is Nomal whatever group the row belongs to.
std::shared_ptr<MissionInformation> MissionInformationFactory::TutorialMissionCreate(
    const MasterMissionDto& row) const {
  auto mission = BuildMission(row, MissionType::Nomal, MissionStatus::Active);
  mission->OrderNumber = row.orderNum;
  return mission;
}

// The mission must not be null, as its type chooses the list. That type must stay the same while
// the mission is stored, since the lists are not sorted again.
void MissionInformationRepository::Set(const std::shared_ptr<MissionInformation>& mission) const {
  TableRepository::Set(mission);
  (*missionsByType)[mission->Type].push_back(mission);
}

void MissionInformationRepository::ClearEventMission() const {
  // The list is what tells which ids are event missions, so the table entries have to go before
  // the list is erased.
  for (const auto& mission : GetAllEventMission()) Table().Remove(mission->MissionId);
  missionsByType->erase(MissionType::Event);
}

void MissionInformationRepository::Clear() const {
  TableRepository::Clear();
  missionsByType->clear();
}

// A type with no missions yet gets an empty list here. The caller receives a copy of the list, but
// the missions in it are the stored ones.
SharedList<MissionInformation> MissionInformationRepository::GetAllNomalMission() const {
  return (*missionsByType)[MissionType::Nomal];
}

SharedList<MissionInformation> MissionInformationRepository::GetAllEventMission() const {
  return (*missionsByType)[MissionType::Event];
}

SharedList<MissionInformation> MissionInformationRepository::GetAlleliteMission() const {
  return (*missionsByType)[MissionType::Elite];
}

std::shared_ptr<MissionInformation> SelectMissionInformationRepository::SelectedMission() { return *selectedMission; }

void SelectMissionInformationRepository::SetSelectMission(std::shared_ptr<MissionInformation> mission) const {
  *selectedMission = std::move(mission);
}

}  // namespace Vantle
