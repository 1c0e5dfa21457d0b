#include "battle/rules/board/a_star_service.h"

#include <algorithm>
#include <cmath>

namespace Vantle {

void AStarService::Init(int hCount, int vCount, int startX, int startY, int goalX, int goalY) {
  if (startX < 0 || startX >= hCount || startY < 0 || startY >= vCount) return;
  mHCount = hCount;
  mVCount = vCount;
  Reset(startX, startY, goalX, goalY);
}

void AStarService::Reset(int startX, int startY, int goalX, int goalY) {
  if (!IsInside({startX, startY})) return;
  mStartPoint = {startX, startY};
  mGoalPoint = {goalX, goalY};
  cells.clear();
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
  At(mStartPoint).Open = {mStartPoint, 0.0f, false};
  for (int round = 0; round < SEARCH_LOOP_LIMIT; ++round) {
    const std::optional<Point> picked = getNodePointByScore(isMinimum);
    if (!picked) break;
    openNode(*picked);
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

AStarService::Cell& AStarService::At(Point point) {
  const int index = point.x * mVCount + point.y;
  return cells[static_cast<std::size_t>(index)];
}

const AStarService::Cell& AStarService::At(Point point) const {
  const int index = point.x * mVCount + point.y;
  return cells[static_cast<std::size_t>(index)];
}

std::optional<AStarService::Point> AStarService::getNodePointByScore(bool isMinimum) const {
  const Cell* best = nullptr;
  float bestScore = 0.0f;
  for (const Cell& cell : cells) {
    if (cell.Open.IsEmpty) continue;
    const float score = cell.Open.MoveCost + cell.HeuristicCost;
    if (best == nullptr || (isMinimum ? score < bestScore : score > bestScore)) {
      best = &cell;
      bestScore = score;
    }
  }
  return best != nullptr ? std::optional(best->CurrentPoint) : std::nullopt;
}

void AStarService::openNode(Point point) {
  Cell& cell = At(point);
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const Point next{point.x + dx, point.y + dy};
      if (next == point || !IsInside(next) || At(next).IsObstacle) continue;
      addNewNode(At(next), point, cell.Open.MoveCost + (dx != 0 && dy != 0 ? MOVE_COST_SLANT : MOVE_COST));
    }
  }
  cell.Closed = cell.Open;
  cell.Open.IsEmpty = true;
}

// The cheaper way to a cell always wins, even while the search expands the highest score first.
void AStarService::addNewNode(Cell& cell, Point parent, float moveCost) {
  const Node& known = cell.Open.IsEmpty ? cell.Closed : cell.Open;
  if (!known.IsEmpty && moveCost + cell.HeuristicCost >= known.MoveCost + cell.HeuristicCost) return;
  cell.Closed.IsEmpty = true;
  cell.Open = {parent, moveCost, false};
}

}  // namespace Vantle
