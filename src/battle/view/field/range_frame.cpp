/*
 * Turns an attack range or a walk into board rectangles and shows the squares whose cells they
 * contain. Initialize has to run first, because it gives the squares the positions that Cover
 * tests. Whenever Cover runs it decides on every square anew, so nothing of the previous range
 * remains.
 */
#include "battle/view/field/range_frame.h"

#include <algorithm>

#include "battle/view/field/cell_table.h"
#include "core/board/puzzle_utility.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"

namespace Vantle {

VANTLE_COMPONENT(RangeSquare)
VANTLE_COMPONENT(RangeFrame)

void RangeSquare::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(spriteRenderer);
  BIND_OPTIONAL(animator);
}

void RangeSquare::SetPosition(PuzzleBoardPoint point) {
  Position = point;
  GetNode()->SetLocalPosition(PuzzleUtility::PointToVector3(point));
}

void RangeSquare::SetSprite(const SpritePtr& sprite) { spriteRenderer->Sprite = sprite; }

void RangeSquare::SetColor(Color color) { spriteRenderer->Color = color; }

void RangeSquare::Show() {
  SetActive(true);
  if (animator) animator->Restart("Show");
}

void RangeFrame::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(Squares, frameSprites);
}

void RangeFrame::Initialize() {
  for (size_t index = 0; index < Squares.size(); ++index) Squares[index]->SetPosition(CellOfIndex(index));
}

void RangeFrame::SetSquare(PuzzleBoardPoint position, const AttackRange& attackRange, Attribute attribute) {
  if (attackRange.Type == Vantle::AttackRangeType::Whole) {
    Cover({{PuzzleConstant::MinX, PuzzleConstant::MinY, PuzzleConstant::MaxX, PuzzleConstant::MaxY}}, attribute);
  } else if (!attackRange.Areas.empty()) {
    Cover(PuzzleBoardRect::CreateRects(position, attackRange.Areas), attribute);
  }
  // Recorded even when the range has no areas and the squares were left alone.
  AttackRangeType = attackRange.Type;
}

// The whole walk along each axis, and one step less in any other direction.
void RangeFrame::SetMoveSquare(PuzzleBoardPoint position, Size size, int walkCount, Attribute attribute) {
  const auto widened = [&](int x, int y) {
    return PuzzleBoardRect(position.X - x, position.Y - y, size.Width + 2 * x, size.Height + 2 * y);
  };
  // For a 1x1 piece at (3, 3) with a walkCount of 2, these are a 5x1 bar from (1, 3) and a 1x5 bar
  // from (3, 1), and the next step adds a 3x3 block from (2, 2). With a walkCount of 1 the two
  // bars alone form the cross.
  std::vector rects{widened(walkCount, 0), widened(0, walkCount)};
  if (walkCount > 1) rects.push_back(widened(walkCount - 1, walkCount - 1));
  Cover(rects, attribute);
}

void RangeFrame::Cover(const std::vector<PuzzleBoardRect>& rects, Attribute attribute) {
  const auto index = static_cast<size_t>(attribute);
  // An attribute beyond the list falls back to the first sprite. The list must not be empty,
  // because at() would throw.
  const SpritePtr& sprite = frameSprites.at(index < frameSprites.size() ? index : 0);
  for (const Ref<RangeSquare>& square : Squares) {
    const auto holdsSquare = [&](const PuzzleBoardRect& rect) { return rect.Contains(square->Position); };
    if (std::any_of(rects.begin(), rects.end(), holdsSquare)) {
      square->SetSprite(sprite);
      square->Show();
    } else {
      square->Hide();
    }
  }
}

}  // namespace Vantle
