#include "battle/view/hud/charge_count.h"

#include <algorithm>

#include "core/board/puzzle_constant.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "ui/widgets/numeric_text.h"

namespace Vantle {

VANTLE_COMPONENT(ChargeCount)

void ChargeCount::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(text, maxImage, bubble, animator);
}

void ChargeCount::Show(int count, PuzzleBoardPoint position) {
  text->SetNumber(count);
  text->SetActive(count < MaxCount);
  maxImage->SetActive(count >= MaxCount);
  const Vec3 cell = HudPositionOf(position);
  GetNode()->SetWorldPosition(cell);
  // Over the outer columns, the bubble would hang off the screen.
  const float reach = (ScreenSize.x - bubble->Width()) / 2;
  bubble->SetLocalX(std::clamp(cell.x, -reach, reach) - cell.x);
  // Over the top row, the bubble would cover the area's name above the board: it hangs below the cell instead.
  if (!lift) lift = bubble->LocalPosition().y;
  const float boardTop = HudPositionOf({position.X, PuzzleConstant::MinY}).y +
                         (PuzzleConstant::BlockHeight + PuzzleConstant::BlockVerticalSpace) / 2.0f;
  bubble->SetLocalY(cell.y + *lift + bubble->Height() / 2 > boardTop ? -*lift : *lift);
  SetActive(true);
  animator->Restart("Step");
}

}  // namespace Vantle
