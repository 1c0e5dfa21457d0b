// Listing and choosing missions. The event missions come from GetEventMissionListService.
#pragma once

#include <memory>

#include "domain/mission/mission_payloads.h"

namespace Vantle {

// The latest mission first, here and for the elite missions.
class GetMissionListService {
 public:
  std::shared_ptr<MissionListPayload> Get() const;
};

class GetEliteMissionListService {
 public:
  std::shared_ptr<MissionListPayload> Get() const;
};

// Also stores and selects the tutorial's one mission.
class GetTutorialMissionListService {
 public:
  std::shared_ptr<MissionListPayload> Get() const;
};

class SelectMissionService {
 public:
  // An unknown id leaves no mission selected.
  void Select(int missionId) const;
};

using SelectEventMissionService = SelectMissionService;
using SelectEliteMissionService = SelectMissionService;

}  // namespace Vantle
