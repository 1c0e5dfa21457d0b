/*
 * Sorts a character into the turn type that gimmick records carry, testing player, non-player and
 * enemy in that order.
 */
#include "battle/rules/gimmicks/gimmick_action_base.h"

#include "battle/rules/characters/in_game_character_data.h"

namespace Vantle {

GimmickActionBase::TurnType GimmickActionBase::TurnTypeOf(const InGameCharacterData& character) {
  if (character.IsPlayer()) return TurnType::Player;
  if (character.IsNonPlayer()) return TurnType::Npc;
  return character.IsEnemy() ? TurnType::Enemy : TurnType::None;
}

}  // namespace Vantle
