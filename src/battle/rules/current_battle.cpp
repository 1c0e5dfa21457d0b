/*
 * Takes the battle's six main parts at one moment and refuses a battle that lacks any of them;
 * CurrentBattle gives access that can change them, while BattleAsItStands holds the same objects
 * as const.
 */
#include "battle/rules/current_battle.h"

#include "base/require.h"
#include "battle/rules/battle.h"

namespace Vantle {

CurrentBattle::CurrentBattle(const Battle& battle)
    : Status(battle.Status),
      Statistics(battle.Statistics),
      Team(battle.Team),
      Player(battle.PlayerCharacter),
      Field(battle.Field),
      Board(battle.Board) {
  // One null part is enough to refuse the whole battle.
  Require(Status && Statistics && Team && Player && Field && Board, "no battle is running.");
}

BattleAsItStands::BattleAsItStands(const Battle& battle)
    : Status(battle.Status),
      Statistics(battle.Statistics),
      Team(battle.Team),
      Player(battle.PlayerCharacter),
      Field(battle.Field),
      Board(battle.Board) {
  Require(Status && Statistics && Team && Player && Field && Board, "no battle is running.");
}

}  // namespace Vantle
