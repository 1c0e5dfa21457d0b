#include "battle/rules/current_battle.h"

#include "base/require.h"
#include "battle/rules/battle.h"
#include "battle/rules/characters/character_repositories.h"

namespace Vantle {

CurrentBattle::CurrentBattle(Battle& battle)
    : Status(InGameStatusRepository(battle).Status()),
      Statistics(InGameStatisticsRepository(battle).Statistics()),
      Team(InGameEntryTeamRepository(battle).Team()),
      Player(InGamePlayerCharacterRepository(battle).PlayerCharacter()),
      Field(PuzzleFieldRepository(battle).Current()),
      Board(PuzzleBoardRepository(battle).Find()) {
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
