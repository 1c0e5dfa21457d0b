// Builds a wave's field from its layout and the master tables.
#pragma once

#include "battle/rules/battle_types.h"

namespace Vantle {

class PuzzleFieldFactory {
 public:
  // Layout entries without a master row are left out with a warning.
  FieldPtr Create(CharacterPtr playerCharacter, CharacterList enemies, CharacterList nonPlayerCharacters,
                  const WaveInformation& waveInformation) const;
};

}  // namespace Vantle
