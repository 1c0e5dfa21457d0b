/*
 * Centres a piece's model on its footprint and derives the draw order from the footprint's bottom
 * row.
 */
#include "battle/view/field/field_piece.h"

#include <cmath>

#include "battle/view/field/cell_table.h"
#include "engine/layout/binder.h"

namespace Vantle {

void FieldPiece::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(offset, content, orderInRow);
}

void FieldPiece::SetModelOffsetPosition(int width, int height) {
  const Vec2 beyondFirstCell = FootprintSize({width, height}) - FootprintSize({1, 1});
  offset->SetLocalX(beyondFirstCell.x / 2);
  offset->SetLocalY(-beyondFirstCell.y / 2);
}

Vec3 FieldPiece::GetPosition() const { return offset->WorldPosition(); }

void FieldPiece::OnLateUpdate() {
  // SetModelOffsetPosition lowers `offset` by half the extra height, so twice that reaches the
  // bottom row: node y -100 and offset y -50 give -200, hence an order of orderInRow + 200.
  const float lowestRowY = GetNode()->LocalPosition().y + 2 * offset->LocalPosition().y;
  GetNode()->SortingOrder = orderInRow - static_cast<int>(std::lround(lowestRowY));
}

}  // namespace Vantle
