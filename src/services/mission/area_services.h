// Listing and choosing the areas of a mission, or those that drop a material.
#pragma once

#include <memory>

#include "base/handler.h"
#include "domain/mission/mission_payloads.h"

namespace Vantle {

struct MasterItemDropAreaDto;

class GetSelectMissionAreaService {
 public:
  // The selected mission's areas, the latest first. It may have none.
  std::shared_ptr<MissionAreaListPayload> Get() const;
};

// Also selects the tutorial's one area.
class GetTutorialMissionAreaListService {
 public:
  std::shared_ptr<MissionAreaListPayload> Get() const;
};

class SelectMissionAreaService {
 public:
  // Selects the area only if the player can afford it now.
  std::shared_ptr<MissionAreaSelectResultPayload> Select(int missionAreaId) const;
};

// Every area that drops an item, open or not. It asks the server which events are running.
class GetMaterialAreaListService : public std::enable_shared_from_this<GetMaterialAreaListService> {
 public:
  void Get(int itemId);

  // Not called when the request fails.
  Handler<void(std::shared_ptr<MissionAreaListPayload>)> OnCompleteHandler;

 private:
  void Complete(const SharedList<MasterItemDropAreaDto>& drops);
};

}  // namespace Vantle
