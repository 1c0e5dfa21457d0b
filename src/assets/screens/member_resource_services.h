// What the screens of members and teams need.
#pragma once

#include "assets/resources/load_resource_service_base.h"

namespace Vantle {

struct AwakeningConditionPayload;
struct CharacterBookListPayload;
struct CharacterDetailPayload;
struct OrganizationStartPayload;
struct TrainingResultPayload;

// The icons of all owned members.
class MemberSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  void Load();
};

// The icons of all owned members.
class SupportMemberSelectSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  void Load();
};

// The icons of the members of every team, and of the player's equipment.
class OrganizationSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<OrganizationStartPayload> organizationStartPayload;

  void Load();
  void EntryCharacterIcon();
  void EntryEquipmentIcon();
};

class TrainingLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<TrainingResultPayload> trainingResultPayload;

  void Load();
  void EntryCharacter();
};

// The pictures of the base and of the chosen target, and the icons of the base, of every target and of the materials.
class AwakeningLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<AwakeningConditionPayload> awakeningConditionPayload;

  void Load();
  void EntryCharacter();
  void EntryCharacterIconAssetBundleTagName();
};

// The icons of the entries that are open.
class CharacterBookSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<CharacterBookListPayload> characterBookListPayload;

  void Load();
  void EntryCharacterIcon();
};

// The member's picture, and the icons of its forms up to the first that has none.
class CharacterDetailSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<CharacterDetailPayload> characterDetailPayload;

  void Load();
  void EntryCharacter();
  void EntryCharacterIcon();
};

}  // namespace Vantle
