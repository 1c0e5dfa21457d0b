/*
 * Supplies the equipment select page with its list, its comparison and the change itself. The
 * services keep no state: each call reads the repositories anew, and the selected team comes from
 * the organization repository. A comparison needs a selected team and an owned piece to change to,
 * while the piece carried now may be absent.
 */
#include "outgame/equipment/select_services.h"

#include "core/constants/game_constant.h"
#include "domain/organization/change_organization.h"
#include "domain/tutorial/tutorial_state.h"

namespace Vantle {

// Asked afresh on each call, so the answer can change while the page is open.
bool IsTeamTutorial() { return TutorialState().IsCurrentTutorial(GameConstant::MASTER_TUTORIAL_ID_EDIT_PARTY); }

std::shared_ptr<EquipmentSelectStartPayload> StartEquipmentSelectService::Start() const {
  auto payload = Share(EquipmentSelectStartPayload{PlayerRepository::Player()});
  const EquipmentPayloadFactory factory(true);
  // With nothing owned the list stays empty and the payload still carries the player.
  for (const auto& equipment : EquipmentInformationRepository().GetAll()) {
    payload->Equipments.push_back(factory.Create(equipment));
  }
  return payload;
}

std::shared_ptr<EquipmentDifferencePayload> GetEquipmentDifferenceService::Get(int afterUserEquipmentId) const {
  const EquipmentInformationRepository equipments;
  const EquipmentPayloadFactory factory(false);
  const auto team = NotNull(OrganizationInformationRepository::SelectedOrganization(), "the selected team");
  auto payload = Share(EquipmentDifferencePayload{});
  payload->After = factory.Create(NotNull(equipments.Find(afterUserEquipmentId), "the equipment to carry"));
  // A team may carry nothing, or a piece that is no longer owned.
  if (const auto carried = equipments.Find(team->UserEquipmentId)) payload->Before = factory.Create(carried);

  const BaseStats& after = *payload->After->EquipmentInformation;
  // Differences are new minus old, so a loss is negative. Hitpoints of 120 against 150 give -30;
  // against no carried piece they give 120, as the old side is then all zeros.
  const BaseStats before = payload->Before ? BaseStats(*payload->Before->EquipmentInformation) : BaseStats{};
  payload->HitpointDifference = after.Hitpoint - before.Hitpoint;
  payload->AttackPowerDifference = after.AttackPower - before.AttackPower;
  payload->RecoveryPowerDifference = after.RecoveryPower - before.RecoveryPower;
  payload->DefenceDifference = after.Defence - before.Defence;
  payload->EvasionRateDifference = after.EvasionRate - before.EvasionRate;
  payload->CriticalRateDifference = after.CriticalRate - before.CriticalRate;
  return payload;
}

std::shared_ptr<ChangeEquipmentPayload> ChangeEquipmentService::Change(int userEquipmentId) const {
  auto& team = Deref(OrganizationInformationRepository::SelectedOrganization(), "the selected team");
  // The team is passed on as the stored object itself, not as a copy made here.
  ChangeOrganizationEquipmentlService().Change(team, userEquipmentId);
  return Share(ChangeEquipmentPayload{});
}

}  // namespace Vantle
