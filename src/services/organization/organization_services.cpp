/*
 * Selects a team and sums it up for the page, and passes member changes on to the domain services.
 * The start goes through the same Select as a later switch of teams, so either way the team shown
 * is also the selected one.
 */
#include "services/organization/organization_services.h"

#include "domain/organization/change_organization.h"
#include "domain/player/player.h"

namespace Vantle {

std::shared_ptr<OrganizationStartPayload> OrganizationStartService::Start() const {
  // The player's PartySetNumber has to name an existing team, since Select insists on finding it.
  const auto selected = SelectOrganizationService().Select(PlayerRepository::LoggedInPlayer().PartySetNumber);
  return Share(OrganizationStartPayload{selected->Player, selected->Organization});
}

std::shared_ptr<OrganizationSelectPayload> SelectOrganizationService::Select(int setNumber) const {
  const OrganizationInformationRepository teams;
  const auto team = NotNull(teams.Find(setNumber), "the team to show");
  teams.SetSelect(team);
  return Share(OrganizationSelectPayload{OrganizationPlayerPayloadFactory().Create(team),
                                         OrganizationPayloadFactory().Create(team)});
}

std::shared_ptr<MemberInformation> GetMemberChangeDifferenseService::Get() const {
  const auto slot = MemberOrganizationInformationRepository().GetSelect();
  // Id 0 marks an empty slot, not a member to look up.
  if (!slot || slot->UserCharacterId == 0) return nullptr;
  return MemberInformationRepository().Find(slot->UserCharacterId);
}

void ChangeOrganizationService::Change(int userCharacterId) const {
  ChangeOrganizationMemberService().Change(userCharacterId);
}

void ChangeOrganizationService::Remove(int userCharacterId) const {
  ChangeOrganizationMemberService().Remove(userCharacterId);
}

// The one flag stands for a change of skill as well.
void MarkOrganizationChanged() { OrganizationChangeFlags::Get().Characteristic = true; }

}  // namespace Vantle
