// The way back from a page that changed the selected team's characteristic or skill.
#pragma once

namespace Vantle {

// Marks the pages that show the team for rebuilding, then goes back to the team page that opened this one. Opened from
// the protagonist's page, it asks instead where to go; from anywhere else it stays.
void ReturnAfterTeamChange(void (*openCompletePopup)());

}  // namespace Vantle
