/*
 * Lists areas for the selected mission, for the tutorial or for a dropped item, and selects the
 * one to play. The mission lists depend on the mission selected earlier. The item list first
 * refreshes the event areas from the server, then matches the drop rows against the stored areas.
 * The chosen area is kept in MissionAreaInformationRepository for the later steps.
 */
#include "services/mission/area_services.h"

#include <algorithm>

#include "core/constants/function_id_constant.h"
#include "core/constants/game_constant.h"
#include "data/master_repositories.h"
#include "data/save_tutorial_start_response_repository.h"
#include "data/wire/endpoints/tutorial_dto.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/player/player.h"
#include "net/requests/mission_requests.h"
#include "services/request_then.h"

namespace Vantle {

namespace {

int SelectedMissionId() {
  return Deref(SelectMissionInformationRepository::SelectedMission(), "the selected mission").MissionId;
}

// A missing entry counts as locked, and so does one with any other status.
bool IsEliteAnnounced() {
  const auto unlock = FunctionLockInformationRepository().Find(FunctionIdConstant::FUNCTION_ID_ELITE_MISSION);
  return unlock && unlock->Status == GameConstant::FUNCTION_LOCK_STATUS_UNLOCKED;
}

// Null for an area that is in neither the player's data nor the master data.
std::shared_ptr<MissionAreaInformation> OpenOrUndevelopedArea(int areaId) {
  if (auto area = MissionAreaInformationRepository().Find(areaId)) return area;
  return MasterAreaRepository().Find(areaId) ? MissionAreaInformationFactory().UndevelopedCreate(areaId) : nullptr;
}

}  // namespace

std::shared_ptr<MissionAreaListPayload> GetSelectMissionAreaService::Get() const {
  const int missionId = SelectedMissionId();
  const auto areas = MissionAreaInformationRepository().FindList(missionId);
  // This check must come before the sort, which works in place on the list behind the pointer.
  if (!areas) return Share(MissionAreaListPayload{missionId, {}});
  std::ranges::stable_sort(*areas, std::greater(), &MissionAreaInformation::OrderNumber);
  return Share(MissionAreaListPayload{missionId, *areas});
}

std::shared_ptr<MissionAreaListPayload> GetTutorialMissionAreaListService::Get() const {
  const auto reply = SaveTutorialStartResponseRepository().Get();
  // A reply without an area row still gives an area, built from a default row.
  const auto area =
      MissionAreaInformationFactory().TutorialMissionAreaCreate(reply->masterTutorialAreaDto.value_or(MasterAreaDto()));
  MissionAreaInformationRepository().SetSelectArea(area);
  // The mission must be selected by now, which GetTutorialMissionListService does.
  return Share(MissionAreaListPayload{SelectedMissionId(), {area}});
}

std::shared_ptr<MissionAreaSelectResultPayload> SelectMissionAreaService::Select(int missionAreaId) const {
  const auto area = NotNull(MissionAreaInformationRepository().Find(missionAreaId), "the area to select");
  ActionPoint& actionPoint = PlayerRepository::LoggedInPlayer().ActionPoint;
  // Points regained since the last update must be added before the comparison. With 8 stored, 3
  // regained and a cost of 10, the player has 11 and passes; the old value would be refused.
  actionPoint.UpdateElapsedTimeRecovery();
  // Having exactly the cost is enough. A refusal keeps the earlier selection, and no points are
  // taken here in either case.
  if (actionPoint.Value < area->RequiredActionPoint) {
    return Share(MissionAreaSelectResultPayload{AreaSelectResult::LackActionPoint});
  }
  MissionAreaInformationRepository().SetSelectArea(area);
  return Share(MissionAreaSelectResultPayload{AreaSelectResult::Success});
}

void GetMaterialAreaListService::Get(int itemId) {
  auto drops = MasterItemDropAreaRepository().FindByItemId(itemId);
  // With no drops nothing is sent, and the handler runs before Get returns.
  if (drops.empty()) return Complete(drops);
  std::ranges::stable_sort(drops, std::greater(), &MasterItemDropAreaDto::orderNumber);
  // The events are saved before Complete runs, so that the area lookup can find those now running.
  // The drops are captured by copy because the local list is gone when the reply arrives.
  RequestFor<GetEventAreasRequest>(
      this,
      [](const GetEventAreasResponseDto& reply) {
        SaveEventAreaService().Save(reply.eventMissonDtoList, reply.eventAreaDtoList, reply.masterBannerDtoList);
      },
      [this, drops](const auto&) { Complete(drops); })
      ->Send();
}

void GetMaterialAreaListService::Complete(const SharedList<MasterItemDropAreaDto>& drops) {
  MissionAreaListPayload payload;
  for (const auto& drop : drops) {
    const auto area = OpenOrUndevelopedArea(drop->areaId);
    // Keeps the sorted order of the drops. Areas found nowhere are left out, as are elite areas
    // until elite missions are unlocked.
    if (area && (area->Type != MissionType::Elite || IsEliteAnnounced())) payload.MissionAreas.push_back(area);
  }
  OnCompleteHandler(Share(std::move(payload)));
}

}  // namespace Vantle
