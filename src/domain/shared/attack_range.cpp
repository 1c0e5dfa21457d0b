/*
 * Computes which cells an attack range covers, as rectangles of offsets from the actor's top-left
 * cell, with x growing to the right and y downwards. AttackRangeFactory::Create looks the type up
 * in the Definitions table, which gives a shape, a reach and the actor's size, and AreasOf passes
 * these to the builder of that shape. The two front methods skip the table and call LineAreas with
 * a range of the caller's choice. Nothing is clipped to the board here, so the offsets may point
 * outside it.
 */
#include "domain/shared/attack_range.h"

#include "base/require.h"
#include "core/board/puzzle_constant.h"

namespace Vantle {

namespace {

using Areas = AttackRangeFactory::Areas;

constexpr int Columns = PuzzleConstant::MaxX;
// Also serves as the reach All along both axes, which crosses the board sideways as long as
// Columns is at most Rows + 1.
constexpr int Rows = PuzzleConstant::MaxY;
// A reach that crosses the board from any cell.
constexpr int All = Rows;

// How far a shape reaches beyond an actor who stands on `Side` by `Side` cells.
struct Extent {
  int Reach;
  // The footprint covers the offsets 0 to Side - 1 on both axes, because the origin is its
  // top-left cell and not its centre.
  int Side;

  // The actor's footprint, widened by so many columns and rows on each side.
  PuzzleBoardRect Grown(int columns, int rows) const { return {-columns, -rows, 2 * columns + Side, 2 * rows + Side}; }
};

// A strip as wide as the actor that includes the actor's own cells, hence a length of reach plus
// side. A reach of 3 and a side of 2 give {0, -3, 2, 5} for Up, rows -3 to 1, and {0, 0, 2, 5} for
// Down, rows 0 to 4. Only Up and Left need a negative start, since the origin already lies on the
// top and left edges.
Areas LineAreas(Extent extent, FieldDirection direction) {
  const int length = extent.Reach + extent.Side;
  switch (direction) {
    case FieldDirection::Up: return {{0, -extent.Reach, extent.Side, length}};
    case FieldDirection::Right: return {{0, 0, length, extent.Side}};
    case FieldDirection::Down: return {{0, 0, extent.Side, length}};
    case FieldDirection::Left: return {{-extent.Reach, 0, length, extent.Side}};
    // Directions other than the four straight ones cover nothing.
    default: return {};
  }
}

// Adds the cells that run out from the actor's four corners, nearest first.
Areas WithDiagonals(Areas areas, Extent extent) {
  for (int step = 1; step <= extent.Reach; ++step) {
    // The right and bottom arms start behind the footprint. With a side of 2 the actor fills 0 and
    // 1, so step 1 lands on -1 and 2; with a side of 1 it lands on -1 and 1.
    const int beyond = step + extent.Side - 1;
    for (const int x : {-step, beyond}) {
      for (const int y : {-step, beyond}) areas.emplace_back(x, y, 1, 1);
    }
  }
  // Each step has added four single cells. The actor's own cells are not among them, so the caller
  // passes them in with the areas.
  return areas;
}

// One horizontal and one vertical band, which overlap on the footprint. A reach of 2 and a side of
// 1 give {-2, 0, 5, 1} and {0, -2, 1, 5}.
Areas CrossAreas(Extent extent) { return {extent.Grown(extent.Reach, 0), extent.Grown(0, extent.Reach)}; }

Areas DiamondAreas(Extent extent) {
  Areas areas = CrossAreas(extent);
  // Stacks rectangles whose extra columns and rows add up to the reach; the cross already supplies
  // the two extremes. At a reach of 3 and a side of 1 the loop adds {-1, -2, 3, 5} and {-2, -1, 5,
  // 3}, so the offset (2, 1) is covered and (2, 2) is not. At a reach of 1 it adds nothing and the
  // cross remains.
  for (int columns = 1; columns < extent.Reach; ++columns) {
    areas.push_back(extent.Grown(columns, extent.Reach - columns));
  }
  return areas;
}

// Whole columns or rows: the actor's own at a reach of 1, and one more on each side at 2.
Areas VerticalAreas(Extent extent) {
  // Only X and Width of the band are used. A reach of 2 and a side of 2 give X = -1 and a width of
  // 4. The rows run from -Rows to Rows - 1, enough to span the board wherever the actor stands.
  const PuzzleBoardRect band = extent.Grown(extent.Reach - 1, 0);
  return {{band.X, -Rows, band.Width, 2 * Rows}};
}

// The same as VerticalAreas with the axes exchanged: the band gives Y and Height, and the columns
// span the board.
Areas HorizonalAreas(Extent extent) {
  const PuzzleBoardRect band = extent.Grown(0, extent.Reach - 1);
  return {{-Columns, band.Y, 2 * Columns, band.Height}};
}

// The families of ranges. A family is built once, by AreasOf, for actors of both sizes: its large form (the _2x2
// members) is the same shape grown from a side of two cells, so one builder a family and one row a member, in the
// table below, take the place of a pair of builders a family that would repeat each shape.
enum class Shape { Whole, Front, Up, Down, Left, Right, Square, Diamond, Cross, Xmark, Asterisk, Vertical, Horizonal };

// The facing counts for Front alone; Up, Down, Left and Right pass a fixed direction instead.
Areas AreasOf(Shape shape, Extent extent, FieldDirection facing) {
  const int reach = extent.Reach;
  switch (shape) {
    // Leaves the switch for the empty list below, which stands for the whole board and not for no
    // cells.
    case Shape::Whole: break;
    case Shape::Front: return LineAreas(extent, facing);
    case Shape::Up: return LineAreas(extent, FieldDirection::Up);
    case Shape::Down: return LineAreas(extent, FieldDirection::Down);
    case Shape::Left: return LineAreas(extent, FieldDirection::Left);
    case Shape::Right: return LineAreas(extent, FieldDirection::Right);
    // A reach of 0 and a side of 1 give {0, 0, 1, 1}, which is how Self is made from this shape.
    case Shape::Square: return {extent.Grown(reach, reach)};
    case Shape::Diamond: return DiamondAreas(extent);
    case Shape::Cross: return CrossAreas(extent);
    // The ungrown footprint is the centre, which the diagonals leave out.
    case Shape::Xmark: return WithDiagonals({extent.Grown(0, 0)}, extent);
    // The two bands already cover the centre. A reach of 2 gives ten areas: the bands and eight
    // diagonal cells.
    case Shape::Asterisk: return WithDiagonals({extent.Grown(0, reach), extent.Grown(reach, 0)}, extent);
    case Shape::Vertical: return VerticalAreas(extent);
    case Shape::Horizonal: return HorizonalAreas(extent);
  }
  return {};
}

struct RangeDefinition {
  AttackRangeType type;
  const char* name;
  Shape shape;
  Extent extent;
};

// The extent is written as reach, then side, so {3, 2} reaches three cells beyond an actor of two
// by two. A type needs a row here before Create accepts it and ToString can name it. The first
// match wins, so a type must appear once.
constexpr RangeDefinition Definitions[] = {
    {AttackRangeType::Self, "Self", Shape::Square, {0, 1}},
    {AttackRangeType::Whole, "Whole", Shape::Whole, {0, 1}},
    {AttackRangeType::Front1_1x1, "Front1_1x1", Shape::Front, {1, 1}},
    {AttackRangeType::Front2_1x1, "Front2_1x1", Shape::Front, {2, 1}},
    {AttackRangeType::Front3_1x1, "Front3_1x1", Shape::Front, {3, 1}},
    {AttackRangeType::FrontAll_1x1, "FrontAll_1x1", Shape::Front, {All, 1}},
    {AttackRangeType::Square1_1x1, "Square1_1x1", Shape::Square, {1, 1}},
    {AttackRangeType::Square2_1x1, "Square2_1x1", Shape::Square, {2, 1}},
    {AttackRangeType::Square3_1x1, "Square3_1x1", Shape::Square, {3, 1}},
    {AttackRangeType::Diamond2_1x1, "Diamond2_1x1", Shape::Diamond, {2, 1}},
    {AttackRangeType::Diamond3_1x1, "Diamond3_1x1", Shape::Diamond, {3, 1}},
    {AttackRangeType::Cross1_1x1, "Cross1_1x1", Shape::Cross, {1, 1}},
    {AttackRangeType::Cross2_1x1, "Cross2_1x1", Shape::Cross, {2, 1}},
    {AttackRangeType::Cross3_1x1, "Cross3_1x1", Shape::Cross, {3, 1}},
    {AttackRangeType::CrossAll_1x1, "CrossAll_1x1", Shape::Cross, {All, 1}},
    {AttackRangeType::Xmark1_1x1, "Xmark1_1x1", Shape::Xmark, {1, 1}},
    {AttackRangeType::Xmark2_1x1, "Xmark2_1x1", Shape::Xmark, {2, 1}},
    {AttackRangeType::Xmark3_1x1, "Xmark3_1x1", Shape::Xmark, {3, 1}},
    {AttackRangeType::Asterisk2_1x1, "Asterisk2_1x1", Shape::Asterisk, {2, 1}},
    {AttackRangeType::AsteriskAll_1x1, "AsteriskAll_1x1", Shape::Asterisk, {All, 1}},
    {AttackRangeType::Vertical1_1x1, "Vertical1_1x1", Shape::Vertical, {1, 1}},
    {AttackRangeType::Vertical2_1x1, "Vertical2_1x1", Shape::Vertical, {2, 1}},
    {AttackRangeType::Horizonal1_1x1, "Horizonal1_1x1", Shape::Horizonal, {1, 1}},
    {AttackRangeType::Horizonal2_1x1, "Horizonal2_1x1", Shape::Horizonal, {2, 1}},
    {AttackRangeType::Up2_1x1, "Up2_1x1", Shape::Up, {2, 1}},
    {AttackRangeType::Up3_1x1, "Up3_1x1", Shape::Up, {3, 1}},
    {AttackRangeType::Up4_1x1, "Up4_1x1", Shape::Up, {4, 1}},
    {AttackRangeType::UpAll_1x1, "UpAll_1x1", Shape::Up, {All, 1}},
    {AttackRangeType::Down2_1x1, "Down2_1x1", Shape::Down, {2, 1}},
    {AttackRangeType::Down3_1x1, "Down3_1x1", Shape::Down, {3, 1}},
    {AttackRangeType::Down4_1x1, "Down4_1x1", Shape::Down, {4, 1}},
    {AttackRangeType::DownAll_1x1, "DownAll_1x1", Shape::Down, {All, 1}},
    {AttackRangeType::Left2_1x1, "Left2_1x1", Shape::Left, {2, 1}},
    {AttackRangeType::Left3_1x1, "Left3_1x1", Shape::Left, {3, 1}},
    {AttackRangeType::Left4_1x1, "Left4_1x1", Shape::Left, {4, 1}},
    {AttackRangeType::LeftAll_1x1, "LeftAll_1x1", Shape::Left, {All, 1}},
    {AttackRangeType::Right2_1x1, "Right2_1x1", Shape::Right, {2, 1}},
    {AttackRangeType::Right3_1x1, "Right3_1x1", Shape::Right, {3, 1}},
    {AttackRangeType::Right4_1x1, "Right4_1x1", Shape::Right, {4, 1}},
    {AttackRangeType::RightAll_1x1, "RightAll_1x1", Shape::Right, {All, 1}},
    {AttackRangeType::Front1_2x2, "Front1_2x2", Shape::Front, {1, 2}},
    {AttackRangeType::Front2_2x2, "Front2_2x2", Shape::Front, {2, 2}},
    {AttackRangeType::Front3_2x2, "Front3_2x2", Shape::Front, {3, 2}},
    {AttackRangeType::FrontAll_2x2, "FrontAll_2x2", Shape::Front, {All, 2}},
    {AttackRangeType::Square1_2x2, "Square1_2x2", Shape::Square, {1, 2}},
    {AttackRangeType::Square2_2x2, "Square2_2x2", Shape::Square, {2, 2}},
    {AttackRangeType::Square3_2x2, "Square3_2x2", Shape::Square, {3, 2}},
    {AttackRangeType::Diamond2_2x2, "Diamond2_2x2", Shape::Diamond, {2, 2}},
    {AttackRangeType::Diamond3_2x2, "Diamond3_2x2", Shape::Diamond, {3, 2}},
    {AttackRangeType::Cross1_2x2, "Cross1_2x2", Shape::Cross, {1, 2}},
    {AttackRangeType::Cross2_2x2, "Cross2_2x2", Shape::Cross, {2, 2}},
    {AttackRangeType::Cross3_2x2, "Cross3_2x2", Shape::Cross, {3, 2}},
    {AttackRangeType::CrossAll_2x2, "CrossAll_2x2", Shape::Cross, {All, 2}},
    {AttackRangeType::Xmark1_2x2, "Xmark1_2x2", Shape::Xmark, {1, 2}},
    {AttackRangeType::Xmark2_2x2, "Xmark2_2x2", Shape::Xmark, {2, 2}},
    {AttackRangeType::Xmark3_2x2, "Xmark3_2x2", Shape::Xmark, {3, 2}},
    {AttackRangeType::Asterisk2_2x2, "Asterisk2_2x2", Shape::Asterisk, {2, 2}},
    {AttackRangeType::AsteriskAll_2x2, "AsteriskAll_2x2", Shape::Asterisk, {All, 2}},
    {AttackRangeType::Vertical1_2x2, "Vertical1_2x2", Shape::Vertical, {1, 2}},
    {AttackRangeType::Vertical2_2x2, "Vertical2_2x2", Shape::Vertical, {2, 2}},
    {AttackRangeType::Horizonal1_2x2, "Horizonal1_2x2", Shape::Horizonal, {1, 2}},
    {AttackRangeType::Horizonal2_2x2, "Horizonal2_2x2", Shape::Horizonal, {2, 2}},
    {AttackRangeType::Up2_2x2, "Up2_2x2", Shape::Up, {2, 2}},
    {AttackRangeType::UpAll_2x2, "UpAll_2x2", Shape::Up, {All, 2}},
    {AttackRangeType::Down2_2x2, "Down2_2x2", Shape::Down, {2, 2}},
    {AttackRangeType::DownAll_2x2, "DownAll_2x2", Shape::Down, {All, 2}},
    {AttackRangeType::Left2_2x2, "Left2_2x2", Shape::Left, {2, 2}},
    {AttackRangeType::LeftAll_2x2, "LeftAll_2x2", Shape::Left, {All, 2}},
    {AttackRangeType::Right2_2x2, "Right2_2x2", Shape::Right, {2, 2}},
    {AttackRangeType::RightAll_2x2, "RightAll_2x2", Shape::Right, {All, 2}},
};

// The pointer leads into the constant table and stays valid; null means that the type has no row,
// as with None.
const RangeDefinition* FindDefinition(AttackRangeType type) {
  for (const RangeDefinition& definition : Definitions) {
    if (definition.type == type) return &definition;
  }
  return nullptr;
}

}  // namespace

std::string ToString(AttackRangeType type) {
  if (type == AttackRangeType::None) return "None";
  const RangeDefinition* definition = FindDefinition(type);
  // An unknown type becomes its number instead of failing, because Create uses this text in its
  // own error message.
  return definition ? definition->name : std::to_string(static_cast<int>(type));
}

AttackRange AttackRangeFactory::Create(AttackRangeType type, FieldDirection direction) const {
  const RangeDefinition* definition = FindDefinition(type);
  // Fail must not return, since the next line uses the definition without a further test.
  if (!definition) Fail("定義されていない攻撃範囲 type=" + ToString(type));
  return {type, AreasOf(definition->shape, definition->extent, direction)};
}

// The range is the reach and needs no table row. A range of 0 leaves the actor's own cell in the
// straight directions.
Areas AttackRangeFactory::CreateFrontAreas(FieldDirection direction, int range) const {
  return LineAreas({range, 1}, direction);
}

// As CreateFrontAreas, but two cells wide: a range of 1 to the Right gives {0, 0, 3, 2}.
Areas AttackRangeFactory::CreateLargeFrontAreas(FieldDirection direction, int range) const {
  return LineAreas({range, 2}, direction);
}

}  // namespace Vantle
