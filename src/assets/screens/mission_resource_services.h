// What the screens on the way to a battle need.
#pragma once

#include "assets/resources/load_resource_service_base.h"

namespace Vantle {

struct EventMissionListPayload;
struct MissionAreaListPayload;
struct MissionListPayload;
struct MissionTeamSelectStartPayload;
struct SupportPlayerListStartPayload;

// The plates of the missions of either list.
class MissonListSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<EventMissionListPayload> eventMissionListPayload;
  std::shared_ptr<MissionListPayload> missionListPayload;

  void Load();
  void EntryEnemyIcon();
};

class MissionAreaListSceneResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<MissionAreaListPayload> missionAreaListPayload;

  void Load();
  void EntryPlateImage();
};

// The icons of the drops and enemies in the MissionAreaDetailPayloadRepository.
class LoadMissionAreaDetailResourceService : public LoadResourceServiceBase {
 public:
  void Load();
};

// The icons of the support players, and of the area's first evaluation reward.
class SupportPlayerListSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<SupportPlayerListStartPayload> supportPlayerListStartPayload;

  void Load();
  void EntryCharacterIcon();
  void EntryItemIconAssetBundleTagName();
};

// The icons of the chosen team with its equipment and support, and of the area's first evaluation reward.
class LoadMissionTeamSelectSceneResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<MissionTeamSelectStartPayload> payload;

  void Load(std::shared_ptr<MissionTeamSelectStartPayload> startPayload);
  void EntryEquipmentIconTagName();
  void EntryCharacterIconAssetBundleTagName();
  void EntryItemIconAssetBundleTagName();
};

}  // namespace Vantle
