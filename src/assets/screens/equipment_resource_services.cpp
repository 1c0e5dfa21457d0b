/*
 * Turns the payload of each equipment or characteristic screen into bundle entries, then starts
 * the fetch. Each load calls its Entry operations first and LoadLoaders last, because LoadLoaders
 * fetches what has been entered by then. A missing payload enters nothing, yet LoadLoaders still
 * runs, so the screen's completion does not depend on the payload being there.
 */
#include "assets/screens/equipment_resource_services.h"

#include "domain/characteristic/characteristic_payloads.h"
#include "domain/equipment/equipment_payloads.h"
#include "domain/player/player_services.h"

namespace Vantle {

void PlayerSceneLoadResourceService::Load() {
  EntryEquipmentIcon();
  LoadLoaders();
}

void PlayerSceneLoadResourceService::EntryEquipmentIcon() {
  // The equipment may be absent from a payload that is present, so both are tested before the item
  // id is read.
  if (playerDetailPayload && playerDetailPayload->Equipment) EntryItemIconOf(playerDetailPayload->Equipment->ItemId);
}

void EquipmentListSceneLoadResourceService::Load() {
  EntryEquipmentIcon();
  EntryReceipeIcon();
  LoadLoaders();
}

void EquipmentListSceneLoadResourceService::EntryEquipmentIcon() {
  if (!equipmentStartPayload) return;
  for (const auto& equipment : equipmentStartPayload->Equipments) {
    EntryItemIconOf(Deref(equipment->EquipmentInformation).ItemId);
  }
}

// The icon entered is that of the item the recipe makes, found by EquipmentItemId, and not one of
// the recipe itself. If that item is also among the listed equipment, its icon is entered by both
// operations.
void EquipmentListSceneLoadResourceService::EntryReceipeIcon() {
  if (!equipmentStartPayload) return;
  for (const auto& recipe : equipmentStartPayload->Receipes) {
    EntryItemIconOf(Deref(recipe->RecipeInformation).EquipmentItemId);
  }
}

void EquipmentSelectSceneLoadResourceService::Load() {
  EntryEquipmentIcon();
  LoadLoaders();
}

void EquipmentSelectSceneLoadResourceService::EntryEquipmentIcon() {
  if (!equipmentSelectStartPayload) return;
  for (const auto& equipment : equipmentSelectStartPayload->Equipments) {
    EntryItemIconOf(Deref(equipment->EquipmentInformation).ItemId);
  }
}

void EquipmentDetailSceneLoadResourceService::Load() {
  EntryEquipment();
  LoadLoaders();
}

// Enters the cut-in by its bundle id directly, where the other services here go through an item id
// to reach an icon.
void EquipmentDetailSceneLoadResourceService::EntryEquipment() {
  if (!equipmentDetailPayload || !equipmentDetailPayload->EquipmentInformation) return;
  EntryBundle(equipmentDetailPayload->EquipmentInformation->CutinAssetBundleId);
}

void EquipmentCreationPopupLoadResourceService::Load() {
  EntryMaterial();
  LoadLoaders();
}

// Materials may be absent even when the payload is there, so it is tested on its own before being
// dereferenced.
void EquipmentCreationPopupLoadResourceService::EntryMaterial() {
  if (equipmentCreateConditionPayload && equipmentCreateConditionPayload->Materials)
    EntryItemIconsOf(*equipmentCreateConditionPayload->Materials);
}

void EquipmentReinforcementLoadResourceService::Load() {
  EntryMaterial();
  LoadLoaders();
}

void EquipmentReinforcementLoadResourceService::EntryMaterial() {
  if (equipmentReinforcementConditionPayload && equipmentReinforcementConditionPayload->Materials)
    EntryItemIconsOf(*equipmentReinforcementConditionPayload->Materials);
}

void CharacteristicDetailSceneLoadResourceService::ReinforcementLoad() {
  EntryReinforcementItemIcon();
  LoadLoaders();
}

void CharacteristicDetailSceneLoadResourceService::LimitBreakLoad() {
  EntryLimitBreakItemIcon();
  LoadLoaders();
}

// Materials is a plain list in this payload, so testing the payload is enough; the limit break's
// payload needs a second test.
void CharacteristicDetailSceneLoadResourceService::EntryReinforcementItemIcon() {
  if (characteristicReinforcementConditionPayload)
    EntryItemIconsOf(characteristicReinforcementConditionPayload->Materials);
}

void CharacteristicDetailSceneLoadResourceService::EntryLimitBreakItemIcon() {
  if (characteristicLimitBreakthroughConditionPayload && characteristicLimitBreakthroughConditionPayload->Materials)
    EntryItemIconsOf(*characteristicLimitBreakthroughConditionPayload->Materials);
}

}  // namespace Vantle
