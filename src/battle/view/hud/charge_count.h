// The number of steps, shown over the end of the route that is being drawn.
#pragma once

#include <optional>

#include "battle/view/hud/hud_types.h"

namespace Vantle {

class ChargeCount : public Component {
 public:
  static constexpr int MaxCount = 15;

  void Bind(Binder& bind) override;
  void Show(int count, PuzzleBoardPoint position);
  void Hide() { SetActive(false); }

 private:
  Ref<NumericImageText> text;
  Ref<Node> maxImage;
  Ref<Node> bubble;
  Ref<Animator> animator;
  std::optional<float> lift;  // How far the layout puts the bubble above the cell.
};

}  // namespace Vantle
