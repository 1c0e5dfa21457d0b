/*
 * Sums up a team for display in two separate halves, the members and the protagonist. Both
 * factories resolve the ids held by the team through the repositories, add up the stats of what
 * they find, and skip whatever is missing.
 */
#include "domain/organization/organization_payloads.h"

#include "domain/activeskill/active_skill_repository.h"

namespace Vantle {

// Whole-number division drops the remainder: rank 37 gives 3, and rank 9 gives 0.
int RankCorrectionLuck(const MemberInformation& member) {
  constexpr int ranksPerPoint = 10;
  const auto characteristic = PlayerCharacteristicRepository().Find(member.CharacteristicType);
  return characteristic ? characteristic->Rank / ranksPerPoint : 0;
}

std::shared_ptr<OrganizationPayload> OrganizationPayloadFactory::Create(
    const std::shared_ptr<OrganizationInformation>& team) const {
  OrganizationPayload summary{NotNull(team, "the team to sum up")};
  for (const auto& slot : team->MemberOrganizationInformations) {
    const auto member = MemberInformationRepository().Find(slot->UserCharacterId);
    // Null goes in as well, before the skip, so that the list stays in step with the team's slots.
    summary.MemberInformations.push_back(member);
    if (!member) continue;
    const int correction = RankCorrectionLuck(*member);
    summary.Hitpoint += member->Hitpoint;
    summary.AttackPower += member->AttackPower;
    // A member with luck 5 and a correction of 3 adds 8 here and 3 to the separate total.
    summary.Luck += member->Luck + correction;
    summary.TotalRankCorrectionLuck += correction;
  }
  return Share(std::move(summary));
}

std::shared_ptr<OrganizationPlayerPayload> OrganizationPlayerPayloadFactory::Create(
    const std::shared_ptr<OrganizationInformation>& team) const {
  Require(team != nullptr, "there is no team to sum up.");
  OrganizationPlayerPayload summary{
      .PlayerCharacteristic = PlayerCharacteristicRepository().Find(team->CharacteristicType),
      .ActiveSkill = PlayerActiveSkillInformationRepository().Find(team->UserActiveSkillId),
      .Equipment = EquipmentInformationRepository().Find(team->UserEquipmentId),
  };
  // Only the characteristic and the equipment pass through here; the active skill adds no stats.
  const auto add = [&summary](const BaseStats* stats) {
    if (!stats) return;
    summary.PlayerHitpoint += stats->Hitpoint;
    summary.PlayerAttackPower += stats->AttackPower;
  };
  add(summary.PlayerCharacteristic.get());
  add(summary.Equipment.get());
  return Share(std::move(summary));
}

}  // namespace Vantle
