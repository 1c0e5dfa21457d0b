/*
 * Sorts a character into the target type a damage record shows; null gives None, and Member and
 * Gimmick are never returned from here.
 */
#include "battle/rules/characters/damage_information.h"

#include "battle/rules/characters/in_game_character_data.h"

namespace Vantle {

DamageInformation::CharacterType DamageInformation::GetTargetType(const CharacterPtr& character) {
  if (!character) return CharacterType::None;
  if (character->IsPlayer()) return CharacterType::Player;
  if (character->IsNonPlayer()) return CharacterType::Npc;
  return character->IsEnemy() ? CharacterType::Enemy : CharacterType::None;
}

}  // namespace Vantle
