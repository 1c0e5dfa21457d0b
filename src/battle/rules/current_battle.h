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

// The same parts, to read: what a query and a plan are handed, which cannot change the battle through them.
struct BattleAsItStands {
  // Throws when the battle has not been set up.
  explicit BattleAsItStands(const Battle& battle);

  std::shared_ptr<const InGameStatus> Status;
  std::shared_ptr<const InGameStatistics> Statistics;
  std::shared_ptr<const InGameEntryTeam> Team;
  std::shared_ptr<const InGameCharacterData> Player;
  std::shared_ptr<const PuzzleField> Field;
  std::shared_ptr<const PuzzleBoard> Board;
};

}  // namespace Vantle
