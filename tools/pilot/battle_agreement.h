// Compares what the battle shows with what its rules hold.
#pragma once

#include <string>
#include <vector>

namespace Vantle::Piloting {

// One sentence for each difference. Meaningful only while the battle waits for the player.
std::vector<std::string> FindBattleDisagreements();

}  // namespace Vantle::Piloting
