// Seeded battles on random fields.
#pragma once

namespace Vantle {

// Resets the static stores first. Even seeds bring an NPC, and every third an emergency wave.
void StartRandomBattle(int seed);

}  // namespace Vantle
