// Makes one figure of the sprites below its node: they share a facing, a tint and an outline.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Vantle {

class Model final : public Component {
 public:
  static constexpr bool AddedWhenBound = true;

  Vantle::Color Color;
  Vantle::Color OutlineColor;
  float OutlineWidth = 0;  // In screen units.

  void Bind(Binder& bind) override;

  // The yaw of the node and its ancestors together: 0 is up the screen and 90 to the right. A figure is drawn as it is
  // unless it heads left.
  bool IsMirrored() const;
};

}  // namespace Vantle
