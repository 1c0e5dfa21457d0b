// Compares what the battle shows with what its rules hold.
#pragma once

#include <string>
#include <vector>

namespace Vantle {
struct Battle;
struct BattleSession;
}  // namespace Vantle

namespace Vantle::Piloting {

// The battle that the battle scene on the stage holds; null without one.
Battle* BattleOnStage();
// The session that holds it.
BattleSession* SessionOnStage();

// One sentence for each difference. Meaningful only while the battle waits for the player.
std::vector<std::string> FindBattleDisagreements();

}  // namespace Vantle::Piloting
