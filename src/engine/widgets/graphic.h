// The base of everything that is drawn.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Vantle {

struct DrawCommand;
struct PlacedGraphic;

class Graphic : public Component {
 public:
  Vantle::Color Color;
  // Takes touches within the node's rectangle, even when transparent. A layout turns it on with touch="true", or by
  // putting a pointer handler on the same node.
  bool RaycastTarget = false;
  // A dim layer over the whole screen holds what is drawn beneath it still, made again only so many times a second
  // (holdBeneath="5"), so that motion which barely shows through costs little. 0 for none.
  float HoldBeneath = 0;

  void Bind(Binder& bind) override;
  // In the node's own space.
  Rect TouchRect() const;
  virtual void Draw(const PlacedGraphic& placed, std::vector<DrawCommand>& list) = 0;

 protected:
  void OnBuilt() override;

 private:
  std::optional<bool> touch;
  float touchMargin = 0;
};

}  // namespace Vantle
