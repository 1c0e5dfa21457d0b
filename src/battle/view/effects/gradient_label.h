// A text whose letters shade from one colour to another, for titles.
#pragma once

#include <array>

#include "engine/widgets/label.h"

namespace Vantle {

class GradientLabel : public Label {
 public:
  // Top left, top right, bottom left, bottom right of the letters. They multiply the label's colour.
  std::array<Vantle::Color, 4> CornerColors;

  void Bind(Binder& bind) override;
  void Draw(const PlacedGraphic& placed, std::vector<DrawCommand>& list) override;

 private:
  Vantle::Color ColorAt(float right, float down) const;
};

}  // namespace Vantle
