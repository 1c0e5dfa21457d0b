// What scouting needs.
#pragma once

#include "assets/resources/load_resource_service_base.h"

namespace Vantle {

struct GachaPagePickupInformation;
struct GachaResultPayload;

class GachaLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<GachaResultPayload> gachaResultPayload;

  void Load();
  void EntryCharacter();
  void EntryCharacterIcon();
  void EntryCharacterVoice();
};

// The icons of the featured characters.
class GachaSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  using Pickups = std::vector<std::shared_ptr<GachaPagePickupInformation>>;

  void Load(const Pickups& pickups);
  void AddCharacterIconAssetBundleLoader(const Pickups& pickups);
};

// Needs no bundle, so it completes at once.
class LoadPickUpCharacterResourceService : public LoadResourceServiceBase {
 public:
  void Load() { LoadLoaders(); }
};

}  // namespace Vantle
