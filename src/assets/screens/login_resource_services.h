// What the login fetches, and what the home screen needs after it.
#pragma once

#include "assets/resources/load_resource_service_base.h"

namespace Vantle {

struct LoginBonusInformationPayload;

// Fetches the bundles that the saved version list shows to be outdated.
class UpdateAssetBundleService : public LoadResourceServiceBase {
 public:
  void Update();
};

// Fetches what the first screens need.
class LoginLoadResourceService : public LoadResourceServiceBase {
 public:
  void Load();
};

// The pictures and voices of the current team, and the icon of the player's support member.
class HomeSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  void Load();
  void EntryCharacter();
  void EntryCharacterVoice();
  void EntryCharacterIcon();
};

class LoginBonusSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<LoginBonusInformationPayload> loginBonusInformationPayload;

  void Load();
  void EntryItemIcon();
  void EntryLoginBonus();
};

}  // namespace Vantle
