/*
 * Requests the open events, saves them, and hands the stored event missions to the handler.
 * OnFetched takes in the reply and Show then reads the repository, so the list reflects what was
 * just saved.
 */
#include "services/mission/get_event_mission_list_service.h"

#include <algorithm>
#include <functional>

#include "domain/mission/mission_area_information.h"
#include "net/requests/mission_requests.h"

namespace Vantle {

void GetEventMissionListService::Get() {
  auto request = std::make_shared<GetEventAreasRequest>();
  request->OnSuccess({shared_from_this(), &GetEventMissionListService::OnFetched},
                     {shared_from_this(), &GetEventMissionListService::Show});
  // Must be set before Send, since OnFetched reads the reply through it. The weak pointer does not
  // keep the request alive.
  getEventAreasRequest = request;
  request->Send();
}

// The fetched play counts include the earlier sorties, so the local count restarts at 0. Otherwise
// 2 plays would count as 4.
void GetEventMissionListService::OnFetched() {
  const auto reply = Deref(getEventAreasRequest.lock()).ResponseDto;
  SaveEventAreaService().Save(reply->eventMissonDtoList, reply->eventAreaDtoList, reply->masterBannerDtoList);
  *EventSortieCount::dailyPlayCount = 0;
}

void GetEventMissionListService::Show() {
  auto missions = MissionInformationRepository().GetAllEventMission();
  std::ranges::stable_sort(missions, std::greater(), &MissionInformation::MissionId);
  OnCompleteHandler(Share(EventMissionListPayload{std::move(missions)}));
}

}  // namespace Vantle
