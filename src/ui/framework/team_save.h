// The team pages change the team on the device only; the changes go to the server when the player leaves them.
#pragma once

#include "ui/framework/scene_names.h"

namespace Vantle {

// Sends the selected team if `scene` is a team page and something has changed, and tells whether it did. Nobody waits
// for the reply, and a refusal shows nothing.
bool SaveTeamOnLeaving(SceneType scene);
// The same, for a change made where no team page will be left afterwards.
bool SaveChangedTeam();
// The game is closing, which leaves the open page: sends the team if it is a team page, and whatever else the page
// keeps on the device until it is left.
void SaveOnClosing();

}  // namespace Vantle
