// What the screens of equipment and characteristics need.
#pragma once

#include "assets/resources/load_resource_service_base.h"

namespace Vantle {

// Declaring the payloads is enough for the shared_ptr fields below; code that reads a payload's
// fields has to include its full definition.
struct CharacteristicLimitBreakthroughConditionPayload;
struct CharacteristicReinforcementConditionPayload;
struct EquipmentCreateConditionPayload;
struct EquipmentDetailPayload;
struct EquipmentReinforcementConditionPayload;
struct EquipmentSelectStartPayload;
struct EquipmentStartPayload;
struct PlayerDetailPayload;

// The icon of the player's equipment on the player page, which a page seen before need not have fetched.
class PlayerSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  // To be set before Load, which reads it while entering and skips the icon if it is null.
  std::shared_ptr<PlayerDetailPayload> playerDetailPayload;

  void Load();
  void EntryEquipmentIcon();
};

// The icons of the listed equipment and of the items that the recipes make, both taken from one
// payload.
class EquipmentListSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<EquipmentStartPayload> equipmentStartPayload;

  void Load();
  void EntryEquipmentIcon();
  void EntryReceipeIcon();
};

class EquipmentSelectSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<EquipmentSelectStartPayload> equipmentSelectStartPayload;

  void Load();
  void EntryEquipmentIcon();
};

// The cut-in of a single piece of equipment; its icon is not entered here.
class EquipmentDetailSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<EquipmentDetailPayload> equipmentDetailPayload;

  void Load();
  void EntryEquipment();
};

// The icons of the materials that a creation takes, read from the condition payload.
class EquipmentCreationPopupLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<EquipmentCreateConditionPayload> equipmentCreateConditionPayload;

  void Load();
  void EntryMaterial();
};

class EquipmentReinforcementLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<EquipmentReinforcementConditionPayload> equipmentReinforcementConditionPayload;

  void Load();
  void EntryMaterial();
};

// Two loads, each for the materials of its own payload.
class CharacteristicDetailSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  // Read by ReinforcementLoad alone, so the other payload may stay null for that load, and the
  // reverse holds for LimitBreakLoad.
  std::shared_ptr<CharacteristicReinforcementConditionPayload> characteristicReinforcementConditionPayload;
  std::shared_ptr<CharacteristicLimitBreakthroughConditionPayload> characteristicLimitBreakthroughConditionPayload;

  // Both loads end in the same OnCompleteHander, which stays set; a page that must tell them apart
  // has to set the handler before each load.
  void ReinforcementLoad();
  void LimitBreakLoad();
  void EntryReinforcementItemIcon();
  void EntryLimitBreakItemIcon();
};

}  // namespace Vantle
