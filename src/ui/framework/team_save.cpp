#include "ui/framework/team_save.h"

#include "domain/organization/change_organization.h"
#include "domain/organization/organization_information.h"
#include "net/requests/character_requests.h"

namespace Vantle {

void SaveTeamOnLeaving(SceneType scene) {
  if (scene == SceneNameOf<OrganizationScene> || scene == SceneNameOf<MissionTeamSelectScene>) SaveChangedTeam();
}

void SaveChangedTeam() {
  const auto team = OrganizationInformationRepository::SelectedOrganization();
  if (!team || !OrganizationChangeFlags::Get().Any()) return;
  std::make_shared<SavePartyRequest>()->Send(*team, true);
  OrganizationChangeFlags::Get().Clear();
}

}  // namespace Vantle
