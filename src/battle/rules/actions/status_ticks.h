// The turn-by-turn course of buffs and ailments, the same for the player, NPCs and enemies.
#pragma once

#include <memory>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/rules/characters/status_effects.h"

namespace Vantle {

using AilmentPtr = std::shared_ptr<InGameStatusAilmentData>;

// Copies of a character's buffs and ailments at one moment, for the status icons.
class StatusSnapshot {
 public:
  std::vector<std::shared_ptr<InGameBufferData>> StatusBuffers;
  std::vector<AilmentPtr> StatusAilments;

 protected:
  // The copies include what has just reached 0 turns.
  void CountDown(InGameCharacterData& character);
  // The copies show what remains.
  void ReleaseEnded(InGameCharacterData& character);

 private:
  void Capture(const InGameCharacterData& character);
};

// The smallest size of regeneration that the character has, or null.
AilmentPtr FindRegeneration(const InGameCharacterData& character);

DamagePtr TickRegeneration(RandomGenerator& random, const CharacterPtr& character,
                           const InGameStatusAilmentData& ailment);

// Poison or burn. The player's equipment may soften either.
DamagePtr TickAilmentDamage(RandomGenerator& random, const CharacterPtr& character,
                            const InGameStatusAilmentData& ailment, CharacterList& startUncontrollableEnemies);

}  // namespace Vantle
