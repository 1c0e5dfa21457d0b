/*
 * Sends the debug panel's two requests and takes their replies into the client's stores. Each
 * service gives its request a take-in step and a completion step, keeps only a weak reference to
 * the request, and reads the reply through it. Missions and areas are cleared and rebuilt as a
 * whole, while a present is set without clearing its store.
 */
#include "devtools/debug_services.h"

#include <algorithm>

#include "domain/mission/mission_area_information.h"
#include "domain/mission/mission_information.h"
#include "domain/presentbox/present_information.h"

namespace Vantle {

void ReplaceMissionsAndAreas(const std::vector<UserMissionDto>& missionRows, const std::vector<UserAreaDto>& areaRows) {
  const MissionInformationRepository missionStore;
  missionStore.Clear();
  const SharedList<MissionInformation> missions = MissionInformationFactory().CreateList(missionRows);
  for (const auto& mission : missions) missionStore.Set(mission);

  const MissionAreaInformationRepository areaStore;
  areaStore.Clear();
  const MissionAreaInformationFactory areaFactory;
  SharedList<MissionAreaInformation> areas = areaFactory.CreateList(areaRows);
  for (const auto& mission : missions) {
    // The null check comes first because the mission's id is read below.
    if (!mission) continue;
    // With missions 1 and 2 but area rows for mission 1 alone, mission 2 gets the one area that
    // NextCreate(2) builds.
    const bool hasArea =
        std::ranges::any_of(areas, [&](const auto& area) { return area->MissionId == mission->MissionId; });
    if (!hasArea) areas.push_back(areaFactory.NextCreate(mission->MissionId));
  }
  for (const auto& area : areas) areaStore.Set(area);

  // A separate pass, so that every area is in the store before the first successor is opened.
  const EnableNextAreaService enableNextArea;
  for (const auto& area : areas) enableNextArea.EnableNextArea(*area);
}

void DebugAreaMoveReleaseService::Release(int areaId) {
  auto request = std::make_shared<SetDebugAreaMoveRequest>();
  request->OnSuccess({shared_from_this(), &DebugAreaMoveReleaseService::OnResponse},
                     {shared_from_this(), &DebugAreaMoveReleaseService::Complete});
  setDebugAreaMoveRequest = request;
  request->Send(areaId);
}

void DebugAreaMoveReleaseService::OnResponse() {
  const auto request = setDebugAreaMoveRequest.lock();
  // Once the request is gone there is no reply to read, and the stores stay as they are.
  if (!request) return;
  ReplaceMissionsAndAreas(request->ResponseDto->userMissionDtoList, request->ResponseDto->userAreaDtoList);
}

// The handler is emptied before it runs, so a second Complete would call no listener again.
void DebugAreaMoveReleaseService::Complete() { std::exchange(OnCompleteHandler, {})(); }

void DebugTransferPresentItemService::Transfer(int itemId, int itemNum) {
  auto request = std::make_shared<SendDebugPresentBoxRequest>();
  request->OnSuccess({shared_from_this(), &DebugTransferPresentItemService::OnResponse},
                     {shared_from_this(), &DebugTransferPresentItemService::Complete});
  sendDebugPresentBoxRequest = request;
  request->Send(itemId, itemNum);
}

void DebugTransferPresentItemService::OnResponse() {
  const auto request = sendDebugPresentBoxRequest.lock();
  if (!request) return;
  // The store ignores a present that could not be built: a member that the master data lacks.
  PresentItemInformationRepository().Set(PresentItemInformationFactory().Create(request->ResponseDto->userMailDto));
}

void DebugTransferPresentItemService::Complete() { std::exchange(OnCompleteHandler, {})(); }

}  // namespace Vantle
