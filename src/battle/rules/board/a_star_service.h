// A path search in eight directions over a small grid with obstacles. Coordinates start at 0.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Vantle {

// Unlike the textbook search it can expand the cell with the highest score first, and it reopens closed cells.
// Auto-play relies on that to get long, winding routes.
class AStarService {
 public:
  struct Point {
    bool IsEqual(Point other) const { return x == other.x && y == other.y; }
    bool operator==(const Point&) const = default;

    int x = 0;
    int y = 0;
  };

  static constexpr float MOVE_COST = 1.0f;
  static constexpr float MOVE_COST_SLANT = 1.4142135f;
  static constexpr int SEARCH_LOOP_LIMIT = 10000;

  // Both ignore a start outside the grid. Reset clears the obstacles.
  void Init(int hCount, int vCount, int startX, int startY, int goalX, int goalY);
  void Reset(int startX, int startY, int goalX, int goalY);
  // The start and the goal cannot be obstacles.
  void SetObstacle(int x, int y, bool isObstacle);

  // Nothing when the goal is out of reach or no route is asked for.
  std::optional<std::vector<Point>> Search(bool isGetRoute, bool isMinimum);
  // The route of the last search from start to goal; empty when it found none.
  std::vector<Point> GetRoute() const;

 private:
  // A cell's entry in the open or the closed list.
  struct Node {
    Point ParentPoint;
    float MoveCost = 0.0f;
    bool IsEmpty = true;
  };

  struct Cell {
    Point CurrentPoint;
    float HeuristicCost = 0.0f;
    bool IsObstacle = false;
    Node Open;
    Node Closed;
  };

  bool IsInside(Point point) const;
  Cell& At(Point point);
  const Cell& At(Point point) const;
  std::size_t IndexOf(Point point) const;
  void SetOpen(std::size_t index, const Node& node);
  void CloseOpen(std::size_t index);
  std::optional<Point> getNodePointByScore(bool isMinimum) const;
  void openNode(Point point);
  void addNewNode(std::size_t index, Point parent, float moveCost);

  int mHCount = 0;
  int mVCount = 0;
  Point mStartPoint;
  Point mGoalPoint;
  std::vector<Cell> cells;  // Column by column, which is the order that breaks ties.
  // A bit for each cell whose Open node is filled, so that picking the next one skips the rest of the grid.
  std::vector<uint64_t> openCells;
};

}  // namespace Vantle
