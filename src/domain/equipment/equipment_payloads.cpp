/*
 * Builds what the equipment and recipe lists show, adding to each record an answer worked out from
 * other stores: whether a team carries the piece, or whether the materials are in stock. It also
 * packs the figures of a reinforcement check. The equipment factory reads the teams once, when
 * constructed, and tests each piece against them. The recipe factory keeps nothing and asks the
 * item repository on every call.
 */
#include "domain/equipment/equipment_payloads.h"

#include "domain/organization/organization_information.h"

namespace Vantle {

// With selectedParty set and no organization selected, teams stays empty and no piece is marked as
// equipped.
EquipmentPayloadFactory::EquipmentPayloadFactory(bool selectedParty) {
  if (!selectedParty) {
    teams = OrganizationInformationRepository().GetAll();
  } else if (auto selected = OrganizationInformationRepository::SelectedOrganization()) {
    teams.push_back(std::move(selected));
  }
}

std::shared_ptr<EquipmentPayload> EquipmentPayloadFactory::Create(
    const std::shared_ptr<EquipmentInformation>& equipment) const {
  // 0 is both a preview's id and what a team without equipment holds.
  const int id = Deref(equipment, "the equipment to list").UserEquipmentId;
  // The zero test comes first, so a preview never matches an empty slot: id 0 is unequipped even
  // if a team holds 0, while id 7 needs a team holding 7.
  const bool equipped = id != 0 && std::any_of(teams.begin(), teams.end(),
                                               [id](const auto& team) { return team->UserEquipmentId == id; });
  return Share(EquipmentPayload{equipment, equipped});
}

std::shared_ptr<EquipmentRecipePayload> EquipmentRecipePayloadFactory::Create(
    const std::shared_ptr<EquipmentRecipeInformation>& recipe) const {
  const auto isHeld = [](const auto& material) {
    const auto item = ItemInformationRepository().FindByItemId(material->ItemId);
    // An item the player has no record of counts as not held; the null test must precede the
    // count. Needing 3 passes with 3 in stock and fails with 2.
    return item && item->Count >= material->Count;
  };
  const auto& materials = Deref(recipe, "the recipe to list").Materials;
  // all_of answers true for an empty range, hence the separate test for emptiness.
  const bool complete = !materials.empty() && std::all_of(materials.begin(), materials.end(), isHeld);
  return Share(EquipmentRecipePayload{recipe, complete});
}

SharedList<EquipmentRecipePayload> EquipmentRecipePayloadFactory::CreateList() const {
  SharedList<EquipmentRecipePayload> payloads;
  const EquipmentRecipeInformationRepository recipes;
  for (const auto& recipe : recipes.SortList()) payloads.push_back(Create(recipe));
  return payloads;
}

// Members are initialised in declaration order, so NotNull rejects a missing piece before the
// differences read through it. A hitpoint of 100 that becomes 120 gives a difference of 20.
EquipmentReinforcementConditionPayload::EquipmentReinforcementConditionPayload(
    EquipmentReinforcementConditionStatus status, const std::shared_ptr<EquipmentInformation>& before,
    int afterHitpoint, int afterAttackPower, int afterDefence, int afterRecoveryPower, int cost,
    std::shared_ptr<Vantle::Player> player, std::optional<SharedList<EquipmentReinforcementMaterialPayload>> materials)
    : Status(status),
      BeforeEquipmentInformation(NotNull(before, "the equipment to reinforce")),
      AfterHitpoint(afterHitpoint),
      AfterAttackPower(afterAttackPower),
      AfterDefence(afterDefence),
      AfterRecoveryPower(afterRecoveryPower),
      DifferenceHitpoint(afterHitpoint - before->Hitpoint),
      DifferenceAttackPower(afterAttackPower - before->AttackPower),
      DifferenceDefence(afterDefence - before->Defence),
      DifferenceRecoveryPower(afterRecoveryPower - before->RecoveryPower),
      Cost(cost),
      Player(std::move(player)),
      Materials(std::move(materials)) {}

}  // namespace Vantle
