// The stores that hold the characters for the length of a battle.
#pragma once

#include "battle/rules/battle_types.h"

namespace Vantle {

class InGamePlayerCharacterRepository {
 public:
  void Set(CharacterPtr character);
  CharacterPtr PlayerCharacter() const;
  void Clear();
};

class InGameNonPlayerCharacterRepository {
 public:
  void Set(CharacterPtr character);
  CharacterPtr Find(int id) const;
  const CharacterList& All() const;
  void Clear();
};

// The enemies of every wave, the defeated ones included.
class InGameEnemyCharacterRepository {
 public:
  void Set(CharacterPtr character);
  CharacterPtr Find(int id) const;
  CharacterList FindByWaveId(int waveId) const;
  const CharacterList& All() const;
  void Clear();
};

}  // namespace Vantle
