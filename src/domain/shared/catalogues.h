#pragma once

// The fixed lists that filters start from, and the rarity from which giving something up asks for confirmation.

#include <vector>

#include "core/enums/shared_enums.h"

namespace Vantle {

struct AllRarity {
  static const std::vector<Rarity>& Get();
};

struct AllCharacteristicType {
  static const std::vector<CharacteristicType>& Get();
};

struct CharacterHighRarity {
  static constexpr Rarity Value = Rarity::Rarity3;
};

struct EquipmentHighRarity {
  static constexpr Rarity Value = Rarity::Rarity3;
};

}  // namespace Vantle
