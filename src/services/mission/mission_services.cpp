/*
 * Lists the normal, elite and tutorial missions and records which one is selected. The first two
 * only read and sort what is stored, while the tutorial getter also stores its mission and selects
 * it. The area lists later start from that selection.
 */
#include "services/mission/mission_services.h"

#include <algorithm>

#include "data/save_tutorial_start_response_repository.h"
#include "data/wire/endpoints/tutorial_dto.h"

namespace Vantle {

namespace {

// Takes the list by value, so the sort works on its own copy. Missions with equal order numbers
// keep their places.
std::shared_ptr<MissionListPayload> LatestMissionFirst(SharedList<MissionInformation> missions) {
  std::ranges::stable_sort(missions, std::greater(), &MissionInformation::OrderNumber);
  return Share(MissionListPayload{std::move(missions)});
}

}  // namespace

std::shared_ptr<MissionListPayload> GetMissionListService::Get() const {
  return LatestMissionFirst(MissionInformationRepository().GetAllNomalMission());
}

std::shared_ptr<MissionListPayload> GetEliteMissionListService::Get() const {
  return LatestMissionFirst(MissionInformationRepository().GetAlleliteMission());
}

std::shared_ptr<MissionListPayload> GetTutorialMissionListService::Get() const {
  const auto reply = SaveTutorialStartResponseRepository().Get();
  // The tutorial reply must already be stored. If it has no mission row, a default row is used.
  const auto mission =
      MissionInformationFactory().TutorialMissionCreate(reply->masterTutorialMissionDto.value_or(MasterMissionDto()));
  MissionInformationRepository().Set(mission);
  // Select looks the mission up by id, so it has to be stored first.
  SelectMissionService().Select(mission->MissionId);
  return Share(MissionListPayload{{mission}});
}

void SelectMissionService::Select(int missionId) const {
  SelectMissionInformationRepository().SetSelectMission(MissionInformationRepository().Find(missionId));
}

}  // namespace Vantle
