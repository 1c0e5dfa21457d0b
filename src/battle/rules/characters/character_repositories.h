// The characters of a battle, kept for its whole length.
#pragma once

#include "battle/rules/battle_types.h"

namespace Vantle {

class InGamePlayerCharacterRepository {
 public:
  explicit InGamePlayerCharacterRepository(Battle& battle) : battle(&battle) {}

  void Set(CharacterPtr character);
  CharacterPtr PlayerCharacter() const;
  void Clear();

 private:
  Battle* battle;
};

class InGameNonPlayerCharacterRepository {
 public:
  explicit InGameNonPlayerCharacterRepository(Battle& battle) : battle(&battle) {}

  void Set(CharacterPtr character);
  CharacterPtr Find(int id) const;
  const CharacterList& All() const;
  void Clear();

 private:
  Battle* battle;
};

// The enemies of every wave, the defeated ones included.
class InGameEnemyCharacterRepository {
 public:
  explicit InGameEnemyCharacterRepository(Battle& battle) : battle(&battle) {}

  void Set(CharacterPtr character);
  CharacterPtr Find(int id) const;
  CharacterList FindByWaveId(int waveId) const;
  const CharacterList& All() const;
  void Clear();

 private:
  Battle* battle;
};

}  // namespace Vantle
