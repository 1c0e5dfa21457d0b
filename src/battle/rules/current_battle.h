// The running battle's main parts, read in one go.
#pragma once

#include <memory>

#include "battle/rules/battle_types.h"
#include "battle/rules/board/puzzle_board.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/status/in_game_statistics.h"
#include "battle/rules/status/in_game_status.h"

namespace Vantle {

// None of the members is null. A wave change stores a new field and board, so do not keep one across it.
struct CurrentBattle {
  // Throws when the battle has not been set up.
  explicit CurrentBattle(const Battle& battle);

  std::shared_ptr<InGameStatus> Status;
  std::shared_ptr<InGameStatistics> Statistics;
  std::shared_ptr<InGameEntryTeam> Team;
  CharacterPtr Player;
  FieldPtr Field;
  BoardPtr Board;
};

}  // namespace Vantle
