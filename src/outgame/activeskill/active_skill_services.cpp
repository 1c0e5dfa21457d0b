/*
 * Splits the skills of the selected team's characteristic into the one in use and the rest, and
 * changes the one in use. Reading and changing share SkillsOf, so both return their payload in the
 * same form.
 */
#include "outgame/activeskill/active_skill_services.h"

#include "domain/activeskill/active_skill_repository.h"
#include "domain/characteristic/player_characteristic.h"
#include "domain/organization/change_organization.h"
#include "domain/organization/organization_information.h"
#include "services/organization/organization_services.h"

namespace Vantle {
namespace {

std::shared_ptr<OrganizationInformation> SelectedTeam() {
  return NotNull(OrganizationInformationRepository::SelectedOrganization(), "the selected team");
}

template <class Payload>
std::shared_ptr<Payload> SkillsOf(const OrganizationInformation& team) {
  const auto characteristic =
      NotNull(PlayerCharacteristicRepository().Find(team.CharacteristicType), "the team's characteristic");
  const PlayerActiveSkillInformationRepository skills;
  auto payload = std::make_shared<Payload>();
  payload->CurrentActiveSkill = skills.Find(team.UserActiveSkillId);
  payload->ActiveSkills = skills.FindByCharacteristicType(characteristic->Type);
  // Shared pointers compare by address, so this relies on both lookups returning the same object
  // for the same skill.
  std::erase(payload->ActiveSkills, payload->CurrentActiveSkill);
  return payload;
}

}  // namespace

std::shared_ptr<ActiveSkillSelectListPayload> GetActiveSkillSelectListService::Get() const {
  return SkillsOf<ActiveSkillSelectListPayload>(*SelectedTeam());
}

std::shared_ptr<ChangeActiveSkillPayload> ChangeActiveSkillService::Change(int userActiveSkillId) const {
  const auto team = SelectedTeam();
  ChangeOrganizationActiveSkillService().Change(*team, userActiveSkillId);
  MarkOrganizationChanged();
  // Built after the change: with skills 3, 5 and 8 and 5 in use, changing to 8 leaves 3 and 5 in
  // the list.
  return SkillsOf<ChangeActiveSkillPayload>(*team);
}

}  // namespace Vantle
