/*
 * Works out where the picture's centre must lie for it to touch the chosen screen edges, then
 * shifts it by the margins.
 */
#include "ui/widgets/positioner.h"

#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(Positioner)

void Positioner::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(image, MARGIN_TOP, MARGIN_BUTTOM, MARGIN_LEFT, MARGIN_RIGHT);
  // The names stand in the order of the enum's values, so a new side must be added at the same
  // place in both.
  bind.Choice("vertical", vertical, {"center", "top", "bottom"});
  bind.Choice("horizontal", horizontal, {"center", "left", "right"});
}

void Positioner::Setup() {
  const Sprite& picture = Deref(image->Sprite, "the picture to position");
  // A picture 200 wide gives 360 - 100 = 260: centred at 260, its right edge meets the screen's at
  // 360.
  const int reachX = SCREEN_WIDTH / 2 - static_cast<int>(picture.Width()) / 2;
  const int reachY = SCREEN_HEIGHT / 2 - static_cast<int>(picture.Height()) / 2;
  const int x = horizontal == Horizontal::Right ? reachX : horizontal == Horizontal::Left ? -reachX : 0;
  const int y = vertical == Vertical::Top ? reachY : vertical == Vertical::Bottom ? -reachY : 0;

  Node& node = *image->GetNode();
  // The reach is measured to the picture's middle, so the pivot has to be there too.
  node.Pivot = {PIVOT_X, PIVOT_Y};
  image->SetNativeSize();
  node.SetWorldPosition(
      {MARGIN_LEFT - MARGIN_RIGHT + static_cast<float>(x), MARGIN_BUTTOM - MARGIN_TOP + static_cast<float>(y)});
}

}  // namespace Vantle
