/*
 * Sends the selected team when the change flags show something unsaved, for a team page being left
 * or a game being closed.
 */
#include "ui/framework/team_save.h"

#include "domain/organization/change_organization.h"
#include "domain/organization/organization_information.h"
#include "net/requests/character_requests.h"
#include "ui/framework/sub_scene_manager.h"

namespace Vantle {

bool SaveTeamOnLeaving(SceneType scene) {
  return (scene == SceneNameOf<OrganizationScene> || scene == SceneNameOf<MissionTeamSelectScene>)&&SaveChangedTeam();
}

bool SaveChangedTeam() {
  const auto team = OrganizationInformationRepository::SelectedOrganization();
  if (!team || !OrganizationChangeFlags::Get().Any()) return false;
  std::make_shared<SavePartyRequest>()->Send(*team, true);
  // Cleared without waiting for the reply, so a second call sends nothing: Return saves the page
  // and may then reach Change, which tries again.
  OrganizationChangeFlags::Get().Clear();
  return true;
}

void SaveOnClosing() {
  const Ref<SubSceneBase>& page = SubSceneManager::Instance()->CurrentScene;
  if (!page) return;
  SaveTeamOnLeaving(page->SceneNam());
  page->SaveOnClosing();
}

}  // namespace Vantle
