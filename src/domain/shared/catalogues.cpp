/*
 * Supplies the fixed lists of rarities and characteristic types; each is built at the first call
 * of its Get and handed out by constant reference, so callers share one copy.
 */
#include "domain/shared/catalogues.h"

namespace Vantle {

const std::vector<Rarity>& AllRarity::Get() {
  static const std::vector rarities = {Rarity::Rarity1, Rarity::Rarity2, Rarity::Rarity3, Rarity::Rarity4,
                                       Rarity::Rarity5, Rarity::Rarity6, Rarity::Rarity7};
  return rarities;
}

const std::vector<CharacteristicType>& AllCharacteristicType::Get() {
  static const std::vector types = {CharacteristicType::Soldier, CharacteristicType::Sniper,
                                    CharacteristicType::Engineer, CharacteristicType::Command};
  return types;
}

}  // namespace Vantle
