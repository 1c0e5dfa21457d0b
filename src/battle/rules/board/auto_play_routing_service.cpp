/*
 * Plans the route that auto-play takes from a single selected block. For each selectable first
 * step it works out which cells would then be reachable and searches a route to each of them. It
 * picks a route that runs along an enemy, or else the one ending nearest an enemy, or the longest
 * where that is too short. Routing clears and refills firstSteps and enemyRings, which the later
 * methods read, so preferences, choice and paralysis limit must follow in that order.
 */
#include "battle/rules/board/auto_play_routing_service.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/rules/battle.h"
#include "battle/rules/board/block_selection_rules.h"
#include "battle/rules/board/board_moves.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/field/footprints.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/catalogues/all_attribute.h"

namespace Vantle {
namespace {

using PlannedPath = AutoPlayRoutingService::Path;

// The search counts from 0 and the board from 1: search cell (0, 0) is board cell (1, 1).
PuzzleBoardPoint ToBoardCell(AStarService::Point point) { return {point.x + 1, point.y + 1}; }

// Auto-play keeps off floor and wall gimmicks, and never comes back over the cell that it starts on.
bool IsClosedToPlanner(PuzzleBoardPoint cell, const PuzzleField& field, const PuzzleBoard& board) {
  return !board.GetBlock(cell) || cell == field.PlayerCharacter->Position || OverlapsAny(field.FloorGimmicks, cell) ||
         OverlapsAny(field.WallGimmicks, cell);
}

// What the board's rules would let the route reach once the first step were taken, asked of the selection's query
// without taking it.
std::vector<PuzzleBoardPoint> CellsAvailableAfter(const Battle& battle, const BlockPtr& firstStep,
                                                  const PuzzleField& field, const PuzzleBoard& board) {
  const MobilityMap mobility = BoardMoves::PreviewSelect(battle, firstStep->Position, std::nullopt).Mobility;

  std::vector<PuzzleBoardPoint> cells = AllBoardCells();
  // The first step stays in the list even where the map does not call it mobile, because every
  // search starts from it.
  std::erase_if(cells, [&](PuzzleBoardPoint cell) {
    return IsClosedToPlanner(cell, field, board) ||
           (cell != firstStep->Position && mobility[cell] != PuzzleBlockGetMobilePointsService::MOBILE);
  });
  return cells;
}

std::vector<PlannedPath> SearchRoutes(PuzzleBoardPoint start, const std::vector<PuzzleBoardPoint>& available) {
  std::vector<PuzzleBoardPoint> obstacles = AllBoardCells();
  std::erase_if(obstacles, [&](PuzzleBoardPoint cell) { return cell.Contains(available); });

  AStarService search;
  // Only the grid's size matters here; each Reset below sets the real start and goal, and wipes
  // the obstacles, which are therefore set again for each goal.
  search.Init(BoardColumns, BoardRows, 0, 0, 0, 0);
  std::vector<PlannedPath> routes;
  for (const auto goal : available) {
    search.Reset(start.X - 1, start.Y - 1, goal.X - 1, goal.Y - 1);
    for (const auto cell : obstacles) search.SetObstacle(cell.X - 1, cell.Y - 1, true);
    // Expands the highest score first, for long routes. A found route holds at least its goal,
    // which is what lets FindRouteNearestEnemy call back() on it.
    if (auto route = search.Search(true, false)) routes.push_back(std::move(*route));
  }
  return routes;
}

Attribute CommonestAttributeOf(const MemberList& members) {
  // On a tie the attribute that comes first in AllAttribute wins.
  return *std::ranges::max_element(AllAttribute::Get(), {}, [&](Attribute attribute) {
    return std::ranges::count(members, attribute, &InGameTeamMemberData::Attribute);
  });
}

// Ends the route on its last cell inside the ring before it first leaves.
void CutWhereItLeaves(PlannedPath& route, const PuzzleBoardRect& ring) {
  // Only the first exit counts: a route whose cells lie out, in, in, out, in is cut to out, in,
  // in. One that never leaves stays whole.
  const auto last = std::ranges::adjacent_find(route, [&](AStarService::Point from, AStarService::Point to) {
    return ring.Contains(ToBoardCell(from)) && !ring.Contains(ToBoardCell(to));
  });
  if (last != route.end()) route.erase(last + 1, route.end());
}

// Paralysis binds auto-play as it binds a finger. A planned route lacks the player's own cell, and keeps its first
// step.
void CutToParalysisLimit(PlannedPath& route, const InGameCharacterData& player) {
  const std::optional<int> limit = ParalysisRouteLimit(player);
  // With a limit of 4, a route of 6 cells keeps 3, as the player's own cell takes one; a limit of
  // 1 still keeps 1. The min stops resize from lengthening a short route.
  if (limit) route.resize(std::min(route.size(), static_cast<std::size_t>(std::max(*limit - 1, 1))));
}

float DistanceToCentre(PuzzleBoardPoint cell, const InGameCharacterData& enemy) {
  // Half of the size less one leads from the enemy's position to its centre: at X 3 with width 2
  // the centre is 3.5, so from cell 5 dx is -2 + 0.5 = -1.5.
  const float dx = static_cast<float>(enemy.Position.X - cell.X) + static_cast<float>(enemy.Size.Width - 1) * 0.5f;
  const float dy = static_cast<float>(enemy.Position.Y - cell.Y) + static_cast<float>(enemy.Size.Height - 1) * 0.5f;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void AutoPlayRoutingService::Routing(const BlockList& selectableBlocks) {
  Routing(battle->Field.get(), battle->Board.get(), selectableBlocks);
}

void AutoPlayRoutingService::Routing(const PuzzleField* puzzleField, const PuzzleBoard* puzzleBoard,
                                     const BlockList& selectableBlocks) {
  Route.reset();
  firstSteps.clear();
  enemyRings.clear();
  // Route is already cleared, so returning here leaves no route from an earlier call.
  if (!puzzleField || !puzzleBoard || puzzleBoard->SelectedBlocks.size() != 1) return;

  for (const auto& block : selectableBlocks) {
    if (IsClosedToPlanner(block->Position, *puzzleField, *puzzleBoard)) continue;
    FirstStep& step = firstSteps.emplace_back();
    step.Block = block;
    step.AvailableCells = CellsAvailableAfter(*battle, block, *puzzleField, *puzzleBoard);
    step.Routes = SearchRoutes(block->Position, step.AvailableCells);
  }
  for (const auto& enemy : puzzleField->Enemies) {
    // One cell wider on every side: a 1 by 1 enemy at (4, 5) gets a 3 by 3 ring from (3, 4), its
    // own cell included.
    enemyRings.emplace_back(enemy->Position.X - 1, enemy->Position.Y - 1, enemy->Size.Width + 2,
                            enemy->Size.Height + 2);
  }
  ApplyPreferences();
  selectRoute(puzzleField->Enemies);
  if (Route) CutToParalysisLimit(*Route, *puzzleField->PlayerCharacter);
}

void AutoPlayRoutingService::ApplyPreferences() {
  const BattleAsItStands current(*battle);
  // With the C-Ball active no step is preferred, so selectRoute tries them all.
  if (InGameStatusSpecification().IsActiveCBall(*current.Status)) return;

  const Attribute teamAttribute = CommonestAttributeOf(current.Team->GetAll());
  const PuzzleFieldInRangeSpecification nextToEnemy(enemyRings);
  const auto touchesEnemy = [&](PuzzleBoardPoint cell) { return nextToEnemy.IsCandidate(cell, {1, 1}); };
  for (FirstStep& step : firstSteps) {
    step.IsPreferred = step.Block->Attribute == teamAttribute && std::ranges::any_of(step.AvailableCells, touchesEnemy);
  }
}

void AutoPlayRoutingService::selectRoute(const CharacterList& enemies) {
  const bool anyIsPreferred = std::ranges::any_of(firstSteps, &FirstStep::IsPreferred);
  for (const FirstStep& step : firstSteps) {
    if (step.IsPreferred || !anyIsPreferred) SelectRouteAlongEnemy(step);
  }
  if (Route) return;

  // Looks through every first step, also those passed over above as not preferred, so the route
  // found here may still enter a ring and is cut below.
  Route = FindRouteNearestEnemy(enemies);
  if (!Route || std::ssize(*Route) < NEAREST_CHARGE_THRESHOLD) Route = FindLongestRoute();
  if (!Route) return;
  for (const auto& ring : enemyRings) CutWhereItLeaves(*Route, ring);
}

// Scores are not compared between first steps: the last step that touches an enemy at all supplies the route.
void AutoPlayRoutingService::SelectRouteAlongEnemy(const FirstStep& step) {
  std::ptrdiff_t bestScore = 0;
  for (const auto& ring : enemyRings) {
    for (const Path& candidate : step.Routes) {
      const auto score =
          std::ranges::count_if(candidate, [&](auto point) { return ring.Contains(ToBoardCell(point)); });
      // The score is counted before the cut: cells in, in, out, in score 3, though only the first
      // 2 are kept. A score of 0 never qualifies, and on a tie the earlier route stays.
      if (score <= bestScore) continue;
      bestScore = score;
      Route = candidate;
      CutWhereItLeaves(*Route, ring);
    }
  }
}

std::optional<AutoPlayRoutingService::Path> AutoPlayRoutingService::FindRouteNearestEnemy(
    const CharacterList& enemies) const {
  std::optional<Path> nearest;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& enemy : enemies) {
    for (const FirstStep& step : firstSteps) {
      for (const Path& candidate : step.Routes) {
        const float distance = DistanceToCentre(ToBoardCell(candidate.back()), *enemy);
        if (distance < bestDistance) {
          bestDistance = distance;
          nearest = candidate;
        } else if (nearest && candidate.back() == nearest->back() && candidate.size() > nearest->size()) {
          // Of two routes to the same last cell the longer wins; one that ends elsewhere must be
          // strictly nearer.
          nearest = candidate;
        }
      }
    }
  }
  return nearest;
}

std::optional<AutoPlayRoutingService::Path> AutoPlayRoutingService::FindLongestRoute() const {
  std::optional<Path> longest;
  for (const FirstStep& step : firstSteps) {
    for (const Path& candidate : step.Routes) {
      if (!longest || candidate.size() > longest->size()) longest = candidate;
    }
  }
  return longest;
}

}  // namespace Vantle
