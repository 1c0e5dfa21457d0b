// Compares what the battle shows with what its rules hold.
#pragma once

#include <string>
#include <vector>

namespace Vantle {
struct Battle;
}

namespace Vantle::Piloting {

// The battle that the battle scene on the stage holds; null without one.
Battle* BattleOnStage();

// One sentence for each difference. Meaningful only while the battle waits for the player.
std::vector<std::string> FindBattleDisagreements();

}  // namespace Vantle::Piloting
