#include "battle/rules/current_battle.h"

#include "base/require.h"
#include "battle/rules/characters/character_repositories.h"

namespace Vantle {

CurrentBattle::CurrentBattle()
    : Status(InGameStatusRepository().Status()),
      Statistics(InGameStatisticsRepository().Statistics()),
      Team(InGameEntryTeamRepository().Team()),
      Player(InGamePlayerCharacterRepository().PlayerCharacter()),
      Field(PuzzleFieldRepository().Current()),
      Board(PuzzleBoardRepository().Find()) {
  Require(Status && Statistics && Team && Player && Field && Board, "no battle is running.");
}

}  // namespace Vantle
