#include "outgame/activeskill/team_change_return.h"

#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/team_save.h"

namespace Vantle {

void ReturnAfterTeamChange(void (*openCompletePopup)()) {
  auto* scenes = SubSceneManager::Instance();
  scenes->SetReload<PlayerScene>();
  scenes->SetReload<OrganizationScene>();
  scenes->SetReload<MissionTeamSelectScene>();
  const auto previous = scenes->GetLastAt(1);
  const std::string name = previous ? previous->SceneNam() : std::string();
  if (name == SceneNameOf<OrganizationScene> || name == SceneNameOf<MissionTeamSelectScene>) {
    scenes->Return();
  } else {
    // No team page may be left later to send it, and a restart would lose the change.
    SaveChangedTeam();
    if (name == SceneNameOf<PlayerScene>) openCompletePopup();
  }
}

}  // namespace Vantle
