// Plans the player's route for auto-play.
#pragma once

#include <optional>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/rules/board/a_star_service.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/puzzle_board_rect.h"

namespace Vantle {

// It prefers a first step of the team's commonest attribute that can reach an enemy, and the route with the most cells
// next to one enemy. Failing that it takes the route that ends nearest an enemy, and failing that the longest. It only
// reads the battle: what a first step would open up is asked of the board's rules for a route that is not drawn.
class AutoPlayRoutingService {
 public:
  // Prefers the team's commonest attribute next to an enemy, outside a C-Ball, in that battle.
  explicit AutoPlayRoutingService(const Battle& battle) : battle(&battle) {}

  // Cells counted from 0, beginning with the first step: add 1 to both coordinates to select them.
  using Path = std::vector<AStarService::Point>;

  static constexpr int NEAREST_CHARGE_THRESHOLD = 3;

  // The board must be the stored one, with only the player's cell selected.
  void Routing(const PuzzleField* puzzleField, const PuzzleBoard* puzzleBoard, const BlockList& selectableBlocks);
  // The battle's own field and board.
  void Routing(const BlockList& selectableBlocks);

  std::optional<Path> Route;  // Absent when none was found.

 private:
  const Battle* battle;
  struct FirstStep {
    BlockPtr Block;
    std::vector<PuzzleBoardPoint> AvailableCells;
    std::vector<Path> Routes;  // One to each available cell that the search reached.
    bool IsPreferred = true;
  };

  void ApplyPreferences();
  void selectRoute(const CharacterList& enemies);
  void SelectRouteAlongEnemy(const FirstStep& step);
  std::optional<Path> FindRouteNearestEnemy(const CharacterList& enemies) const;
  std::optional<Path> FindLongestRoute() const;

  std::vector<FirstStep> firstSteps;
  std::vector<PuzzleBoardRect> enemyRings;  // Each enemy's footprint with one cell around it.
};

}  // namespace Vantle
