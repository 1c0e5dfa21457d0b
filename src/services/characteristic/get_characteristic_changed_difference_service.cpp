/*
 * Looks up the player's record of the selected team's characteristic and that of another type, and
 * returns both as payloads with the differences of six values. It only reads the repositories; the
 * team keeps its characteristic.
 */
#include "services/characteristic/get_characteristic_changed_difference_service.h"

#include "domain/organization/organization_information.h"

namespace Vantle {

std::shared_ptr<CharacteristicChangedDifferencePayload> GetCharacteristicChangedDifferenceService::Get(
    CharacteristicType type) const {
  const auto team = NotNull(OrganizationInformationRepository::SelectedOrganization(), "the selected team");
  const auto before =
      NotNull(PlayerCharacteristicRepository().Find(team->CharacteristicType), "the team's characteristic");
  const auto after = NotNull(PlayerCharacteristicRepository().Find(type), "the new characteristic");
  auto payload = std::make_shared<CharacteristicChangedDifferencePayload>();
  payload->CharacteristicBefore = CharacteristicPayloadFactory().Create(before);
  payload->CharacteristicAfter = CharacteristicPayloadFactory().Create(after);
  // The differences are new minus old, so a gain is positive: from 100 to 120 hitpoints gives 20,
  // and the way back gives -20. Asking for the team's own type gives 0 throughout.
  payload->HitpointDifference = after->Hitpoint - before->Hitpoint;
  payload->AttackPowerDifference = after->AttackPower - before->AttackPower;
  payload->RecoveryPowerDifference = after->RecoveryPower - before->RecoveryPower;
  payload->DefenceDifference = after->Defence - before->Defence;
  payload->EvasionRateDifference = after->EvasionRate - before->EvasionRate;
  payload->CriticalRateDifference = after->CriticalRate - before->CriticalRate;
  return payload;
}

}  // namespace Vantle
