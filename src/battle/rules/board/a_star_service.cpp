/*
 * Searches a grid for a route by opening a cell's neighbours, closing the cell and picking the
 * next open one by score. Init sizes the grid, Reset lays out its cells, SetObstacle blocks some
 * of them, and Search then runs until it picks the goal, runs out of open cells or meets its round
 * limit. The route is read back from the parents in the closed nodes. Those nodes stay behind
 * after a search, so each new one needs a Reset first.
 */
#include "battle/rules/board/a_star_service.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Vantle {

void AStarService::Init(int hCount, int vCount, int startX, int startY, int goalX, int goalY) {
  if (startX < 0 || startX >= hCount || startY < 0 || startY >= vCount) return;
  mHCount = hCount;
  mVCount = vCount;
  Reset(startX, startY, goalX, goalY);
}

void AStarService::Reset(int startX, int startY, int goalX, int goalY) {
  // Before a successful Init the grid is 0 by 0, so every start is outside and nothing is built.
  if (!IsInside({startX, startY})) return;
  mStartPoint = {startX, startY};
  mGoalPoint = {goalX, goalY};
  cells.clear();
  // One bit for each cell, rounded up to whole words: 70 cells give (70 + 63) / 64 = 2.
  openCells.assign((static_cast<std::size_t>(mHCount) * static_cast<std::size_t>(mVCount) + 63) / 64, 0);
  for (int x = 0; x < mHCount; ++x) {
    for (int y = 0; y < mVCount; ++y) {
      Cell& cell = cells.emplace_back();
      cell.CurrentPoint = {x, y};
      cell.HeuristicCost = std::sqrt(static_cast<float>((goalX - x) * (goalX - x) + (goalY - y) * (goalY - y)));
    }
  }
}

void AStarService::SetObstacle(int x, int y, bool isObstacle) {
  const Point point{x, y};
  if (IsInside(point) && point != mStartPoint && point != mGoalPoint) At(point).IsObstacle = isObstacle;
}

std::optional<std::vector<AStarService::Point>> AStarService::Search(bool isGetRoute, bool isMinimum) {
  if (cells.empty()) return std::nullopt;
  // The start is its own parent at cost 0; GetRoute stops on reaching it and never follows that
  // link.
  SetOpen(IndexOf(mStartPoint), {mStartPoint, 0.0f, false});
  for (int round = 0; round < SEARCH_LOOP_LIMIT; ++round) {
    const std::optional<Point> picked = getNodePointByScore(isMinimum);
    if (!picked) break;
    openNode(*picked);
    // A goal reached without a route asked for also answers nothing; GetRoute can still be called
    // to tell the two apart.
    if (*picked == mGoalPoint) return isGetRoute ? std::optional(GetRoute()) : std::nullopt;
  }
  return std::nullopt;
}

// Costs fall strictly along the chain of parents, so it always ends at the start.
std::vector<AStarService::Point> AStarService::GetRoute() const {
  if (!IsInside(mGoalPoint) || At(mGoalPoint).Closed.IsEmpty) return {};
  std::vector<Point> route{mGoalPoint};
  while (route.back() != mStartPoint) route.push_back(At(route.back()).Closed.ParentPoint);
  std::ranges::reverse(route);
  return route;
}

bool AStarService::IsInside(Point point) const {
  return point.x >= 0 && point.x < mHCount && point.y >= 0 && point.y < mVCount;
}

std::size_t AStarService::IndexOf(Point point) const {
  return static_cast<std::size_t>(point.x) * static_cast<std::size_t>(mVCount) + static_cast<std::size_t>(point.y);
}

AStarService::Cell& AStarService::At(Point point) { return cells[IndexOf(point)]; }

const AStarService::Cell& AStarService::At(Point point) const { return cells[IndexOf(point)]; }

void AStarService::SetOpen(std::size_t index, const Node& node) {
  cells[index].Open = node;
  openCells[index / 64] |= uint64_t{1} << (index % 64);
}

void AStarService::CloseOpen(std::size_t index) {
  cells[index].Open.IsEmpty = true;
  openCells[index / 64] &= ~(uint64_t{1} << (index % 64));
}

// The open cells in the grid's order, as a walk over every cell would meet them.
std::optional<AStarService::Point> AStarService::getNodePointByScore(bool isMinimum) const {
  const Cell* best = nullptr;
  float bestScore = 0.0f;
  for (std::size_t word = 0; word < openCells.size(); ++word) {
    for (uint64_t bits = openCells[word]; bits != 0; bits &= bits - 1) {
      const Cell& cell = cells[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
      const float score = cell.Open.MoveCost + cell.HeuristicCost;
      // The strict comparison keeps the first cell met on a tie.
      if (best == nullptr || (isMinimum ? score < bestScore : score > bestScore)) {
        best = &cell;
        bestScore = score;
      }
    }
  }
  return best != nullptr ? std::optional(best->CurrentPoint) : std::nullopt;
}

void AStarService::openNode(Point point) {
  const std::size_t index = IndexOf(point);
  const Node opened = cells[index].Open;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const Point next{point.x + dx, point.y + dy};
      // Only the cell stepped onto is tested, so a slanted step may pass between two obstacles.
      if (next == point || !IsInside(next) || At(next).IsObstacle) continue;
      addNewNode(IndexOf(next), point, opened.MoveCost + (dx != 0 && dy != 0 ? MOVE_COST_SLANT : MOVE_COST));
    }
  }
  cells[index].Closed = opened;
  CloseOpen(index);
}

// The cheaper way to a cell always wins, even while the search expands the highest score first.
void AStarService::addNewNode(std::size_t index, Point parent, float moveCost) {
  Cell& cell = cells[index];
  // A cell is in at most one list. Reaching a closed cell of cost 2.0 by a way costing 1.41
  // empties its closed node and opens it again under the new parent; an equal cost keeps the old
  // parent.
  const Node& known = cell.Open.IsEmpty ? cell.Closed : cell.Open;
  if (!known.IsEmpty && moveCost + cell.HeuristicCost >= known.MoveCost + cell.HeuristicCost) return;
  cell.Closed.IsEmpty = true;
  SetOpen(index, {parent, moveCost, false});
}

}  // namespace Vantle
