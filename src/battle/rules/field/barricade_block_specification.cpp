/*
 * Judges whether an attacker can reach its target past the field's barricades. Calculate looks up
 * the range type in LaneRules, has CreateLaneWalk turn that row into straight lanes of cells, and
 * then moves along all lanes together, one step at a time. A lane ends at the first cell under a
 * barricade that stops attacks, and the answer becomes false, not blocked, as soon as a lane that
 * is still open meets the target. Offsets count from the attacker's top-left cell, with y growing
 * downwards.
 */
#include "battle/rules/field/barricade_block_specification.h"

#include <algorithm>
#include <vector>

#include "base/require.h"
#include "battle/rules/board/board_grid.h"
#include "battle/rules/field/puzzle_field.h"

namespace Vantle {
namespace {

// Only Front turns with the attacker's facing; the other shapes lie the same way on the board
// whichever way it looks.
enum class LaneShape { Front, Cross, XMark, Vertical, Horizontal, Up, Down, Left, Right };

struct LaneRule {
  AttackRangeType type;
  LaneShape shape;
  int size;   // Of the attacker.
  int reach;  // For Vertical and Horizontal: the extra lanes on each side.
};

// FindLaneRule takes the first row with a type, so a second row for the same type would have no
// effect. A type without a row makes CanJudge false and Calculate throw.
constexpr LaneRule LaneRules[] = {
    {AttackRangeType::Front1_1x1, LaneShape::Front, 1, 1},
    {AttackRangeType::Front2_1x1, LaneShape::Front, 1, 2},
    {AttackRangeType::Front3_1x1, LaneShape::Front, 1, 3},
    {AttackRangeType::FrontAll_1x1, LaneShape::Front, 1, 9},
    {AttackRangeType::Front1_2x2, LaneShape::Front, 2, 1},
    {AttackRangeType::Front2_2x2, LaneShape::Front, 2, 2},
    {AttackRangeType::Front3_2x2, LaneShape::Front, 2, 3},
    {AttackRangeType::Cross1_1x1, LaneShape::Cross, 1, 1},
    {AttackRangeType::Cross2_1x1, LaneShape::Cross, 1, 2},
    {AttackRangeType::Cross3_1x1, LaneShape::Cross, 1, 3},
    {AttackRangeType::CrossAll_1x1, LaneShape::Cross, 1, 9},
    {AttackRangeType::Cross1_2x2, LaneShape::Cross, 2, 1},
    {AttackRangeType::Cross2_2x2, LaneShape::Cross, 2, 2},
    {AttackRangeType::Cross3_2x2, LaneShape::Cross, 2, 3},
    {AttackRangeType::CrossAll_2x2, LaneShape::Cross, 2, 9},
    {AttackRangeType::Xmark1_1x1, LaneShape::XMark, 1, 1},
    {AttackRangeType::Xmark2_1x1, LaneShape::XMark, 1, 2},
    {AttackRangeType::Xmark3_1x1, LaneShape::XMark, 1, 3},
    {AttackRangeType::Xmark1_2x2, LaneShape::XMark, 2, 1},
    {AttackRangeType::Xmark2_2x2, LaneShape::XMark, 2, 2},
    {AttackRangeType::Xmark3_2x2, LaneShape::XMark, 2, 3},
    {AttackRangeType::Vertical1_1x1, LaneShape::Vertical, 1, 0},
    {AttackRangeType::Vertical2_1x1, LaneShape::Vertical, 1, 1},
    {AttackRangeType::Vertical1_2x2, LaneShape::Vertical, 2, 0},
    {AttackRangeType::Vertical2_2x2, LaneShape::Vertical, 2, 1},
    {AttackRangeType::Horizonal1_1x1, LaneShape::Horizontal, 1, 0},
    {AttackRangeType::Horizonal2_1x1, LaneShape::Horizontal, 1, 1},
    {AttackRangeType::Horizonal1_2x2, LaneShape::Horizontal, 2, 0},
    {AttackRangeType::Horizonal2_2x2, LaneShape::Horizontal, 2, 1},
    {AttackRangeType::Up2_1x1, LaneShape::Up, 1, 2},
    {AttackRangeType::Up3_1x1, LaneShape::Up, 1, 3},
    {AttackRangeType::Up4_1x1, LaneShape::Up, 1, 4},
    {AttackRangeType::UpAll_1x1, LaneShape::Up, 1, 9},
    {AttackRangeType::Up2_2x2, LaneShape::Up, 2, 2},
    {AttackRangeType::UpAll_2x2, LaneShape::Up, 2, 9},
    {AttackRangeType::Down2_1x1, LaneShape::Down, 1, 2},
    {AttackRangeType::Down3_1x1, LaneShape::Down, 1, 3},
    {AttackRangeType::Down4_1x1, LaneShape::Down, 1, 4},
    {AttackRangeType::DownAll_1x1, LaneShape::Down, 1, 9},
    {AttackRangeType::Down2_2x2, LaneShape::Down, 2, 2},
    {AttackRangeType::DownAll_2x2, LaneShape::Down, 2, 9},
    {AttackRangeType::Left2_1x1, LaneShape::Left, 1, 2},
    {AttackRangeType::Left3_1x1, LaneShape::Left, 1, 3},
    {AttackRangeType::Left4_1x1, LaneShape::Left, 1, 4},
    {AttackRangeType::LeftAll_1x1, LaneShape::Left, 1, 9},
    {AttackRangeType::Left2_2x2, LaneShape::Left, 2, 2},
    {AttackRangeType::LeftAll_2x2, LaneShape::Left, 2, 9},
    {AttackRangeType::Right2_1x1, LaneShape::Right, 1, 2},
    {AttackRangeType::Right3_1x1, LaneShape::Right, 1, 3},
    {AttackRangeType::Right4_1x1, LaneShape::Right, 1, 4},
    {AttackRangeType::RightAll_1x1, LaneShape::Right, 1, 9},
    {AttackRangeType::Right2_2x2, LaneShape::Right, 2, 2},
    {AttackRangeType::RightAll_2x2, LaneShape::Right, 2, 9},
};

// A straight line of cells that leaves the attacker: at step i it is at `origin + i * stride` from its top-left cell.
struct Lane {
  PuzzleBoardPoint origin;
  PuzzleBoardPoint stride;
  // Once set it stays set for the rest of the walk, so cells behind the barricade on this lane are
  // not looked at.
  bool cut = false;
};

struct LaneWalk {
  int firstStep = 0;
  int lastStep = 0;
  std::vector<Lane> lanes;
};

// The pointer leads into the constant table, so it stays valid; null means that the type has no
// row.
const LaneRule* FindLaneRule(AttackRangeType type) {
  const auto* rule = std::ranges::find(LaneRules, type, &LaneRule::type);
  return rule == std::end(LaneRules) ? nullptr : rule;
}

// Starts on the attacker's rear edge and runs through its own cells first. Facing Up with size 2,
// edge is 1, so lane 0 visits (0,1), (0,0) and (0,-1) at steps 0, 1 and 2.
Lane FrontLane(FieldDirection direction, int index, int edge) {
  switch (direction) {
    case FieldDirection::Up: return {{index, edge}, {0, -1}};
    case FieldDirection::Down: return {{index, 0}, {0, 1}};
    case FieldDirection::Left: return {{edge, index}, {-1, 0}};
    case FieldDirection::Right: return {{0, index}, {1, 0}};
    default: return {};  // A diagonal facing never leaves the attacker's cell.
  }
}

LaneWalk FrontWalk(FieldDirection direction, const LaneRule& rule) {
  LaneWalk walk{0, rule.size + rule.reach, {}};
  for (int i = 0; i < rule.size; ++i) walk.lanes.push_back(FrontLane(direction, i, rule.size - 1));
  return walk;
}

// A pair for one column: one lane goes up from the attacker's top row, the other down from its
// bottom row. The column itself may lie beside the attacker.
void AddVerticalLanes(LaneWalk& walk, int x, int edge) {
  walk.lanes.push_back({{x, 0}, {0, -1}});
  walk.lanes.push_back({{x, edge}, {0, 1}});
}

void AddHorizontalLanes(LaneWalk& walk, int y, int edge) {
  walk.lanes.push_back({{0, y}, {-1, 0}});
  walk.lanes.push_back({{edge, y}, {1, 0}});
}

LaneWalk CreateLaneWalk(const LaneRule& rule, FieldDirection facing) {
  const int edge = rule.size - 1;
  // These steps serve Cross and XMark: step 0 would be the attacker's own cell, so the walk starts
  // at 1. The other shapes set their own steps.
  LaneWalk walk{1, rule.reach, {}};
  switch (rule.shape) {
    case LaneShape::Front: return FrontWalk(facing, rule);
    case LaneShape::Up: return FrontWalk(FieldDirection::Up, rule);
    case LaneShape::Down: return FrontWalk(FieldDirection::Down, rule);
    case LaneShape::Left: return FrontWalk(FieldDirection::Left, rule);
    case LaneShape::Right: return FrontWalk(FieldDirection::Right, rule);
    case LaneShape::Cross:
      for (int i = 0; i <= edge; ++i) {
        AddVerticalLanes(walk, i, edge);
        AddHorizontalLanes(walk, i, edge);
      }
      break;
    case LaneShape::XMark:
      // One lane from each corner cell, so for a 2x2 attacker the top-left lane first meets
      // (-1,-1) and the bottom-right one (2,2).
      walk.lanes = {{{0, 0}, {-1, -1}}, {{0, edge}, {-1, 1}}, {{edge, 0}, {1, -1}}, {{edge, edge}, {1, 1}}};
      break;
    case LaneShape::Vertical:
      // Starts at step 0 because a side column also holds cells level with the attacker. For
      // Vertical2_2x2, edge and reach are both 1, so x runs from -1 to 2: four columns, eight
      // lanes.
      walk = {0, BoardRows, {}};
      for (int x = -rule.reach; x <= edge + rule.reach; ++x) AddVerticalLanes(walk, x, edge);
      break;
    case LaneShape::Horizontal:
      walk = {0, BoardColumns, {}};
      for (int y = -rule.reach; y <= edge + rule.reach; ++y) AddHorizontalLanes(walk, y, edge);
      break;
  }
  return walk;
}

}  // namespace

bool BarricadeBlockSpecification::CanJudge(AttackRangeType type) { return FindLaneRule(type) != nullptr; }

bool BarricadeBlockSpecification::Calculate(const AttackRange& attackRange, PuzzleBoardPoint position,
                                            FieldDirection direction, PuzzleBoardPoint targetPosition,
                                            Size targetSize) const {
  const LaneRule* rule = FindLaneRule(attackRange.Type);
  if (rule == nullptr) Fail("判定されていない攻撃範囲 type=" + ToString(attackRange.Type));

  LaneWalk walk = CreateLaneWalk(*rule, direction);
  for (int step = walk.firstStep; step <= walk.lastStep; ++step) {
    for (Lane& lane : walk.lanes) {
      if (lane.cut) continue;
      const int offsetX = lane.origin.X + step * lane.stride.X;
      const int offsetY = lane.origin.Y + step * lane.stride.Y;
      // The target is tested before the barricade, so a target on the barricade's own cell is
      // still reached. With a 1x1 attacker at (4,5) and a front range facing Up, a barricade at
      // (4,4) cuts the lane at step 1, and a target at (4,3) is not met.
      if (position.Contains(targetPosition, targetSize, offsetX, offsetY)) return false;
      lane.cut = IsBlockedBarricades(position, offsetX, offsetY);
    }
  }
  return true;
}

bool BarricadeBlockSpecification::IsBlockedBarricades(PuzzleBoardPoint position, int offsetX, int offsetY) const {
  return std::ranges::any_of(Deref(puzzleField).Barricades, [&](const BarricadePtr& barricade) {
    // The whole footprint counts, so any one cell of a barricade stops a lane. One with BlockFlag
    // set is passed over.
    return !barricade->BlockFlag && position.Contains(barricade->Position, barricade->Size, offsetX, offsetY);
  });
}

}  // namespace Vantle
